// Parses Java sources with the JDK's compiler, without compiling them: the Android app's classes cannot be
// compiled here (there is no Android API to compile them against), but a syntax error shows before they
// reach a machine that has one. Arguments are files or folders (searched for .java files). Prints each
// error with its place; exit status 1 when there is one, 2 when no file was given.
//
//     java tests/android/JavaSyntaxCheck.java android/app/src/main/java

import com.sun.source.util.JavacTask;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.stream.Stream;

import javax.tools.Diagnostic;
import javax.tools.DiagnosticCollector;
import javax.tools.JavaCompiler;
import javax.tools.JavaFileObject;
import javax.tools.StandardJavaFileManager;
import javax.tools.ToolProvider;

public class JavaSyntaxCheck {
    public static void main(String[] args) throws IOException {
        List<Path> files = new ArrayList<>();
        for (String arg : args) {
            try (Stream<Path> found = Files.walk(Path.of(arg))) {
                found.filter(path -> path.toString().endsWith(".java")).sorted().forEach(files::add);
            }
        }
        if (files.isEmpty()) {
            System.out.println("no .java file found in " + String.join(", ", args));
            System.exit(2);
        }
        JavaCompiler compiler = ToolProvider.getSystemJavaCompiler();
        DiagnosticCollector<JavaFileObject> diagnostics = new DiagnosticCollector<>();
        StandardJavaFileManager manager = compiler.getStandardFileManager(diagnostics, null, null);
        JavacTask task = (JavacTask) compiler.getTask(null, manager, diagnostics, null, null,
                manager.getJavaFileObjectsFromPaths(files));
        task.parse();
        int errors = 0;
        for (Diagnostic<? extends JavaFileObject> diagnostic : diagnostics.getDiagnostics()) {
            if (diagnostic.getKind() == Diagnostic.Kind.ERROR) {
                errors++;
                System.out.println(diagnostic.getSource().getName() + ":" + diagnostic.getLineNumber() + ": "
                        + diagnostic.getMessage(null));
            }
        }
        System.out.println(files.size() + " files parsed, " + errors + " errors");
        System.exit(errors == 0 ? 0 : 1);
    }
}
