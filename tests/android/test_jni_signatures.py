"""The JNI signature check on small pairs of a C++ call and a Java class: each row says whether the
check must pass, and for a failing pair which words its report must hold."""

import contextlib
import io
import pathlib
import tempfile
import unittest

import jni_signatures

HELPER = "org/example/Helper"


def call(name, signature, class_name=HELPER):
    return f'constexpr JavaStaticMethod method{{"{class_name}", "{name}", "{signature}"}};\n'


def java(body, imports="", package="org.example", name="Helper"):
    return f"package {package};\n{imports}\npublic final class {name} {{\n{body}\n}}\n"


# (what the row shows, C++ source, {Java path: source}, expected problem words or None when it must pass)
CASES = [
    ("every kind of argument the game passes",
     call("Schedule", "(ILjava/lang/String;J[I[B[Ljava/lang/String;ZZ)V"),
     {"org/example/Helper.java": java(
         "public static void Schedule(int id, final String title, long when, int[] ids, byte[] png,\n"
         "        String[] apps, boolean a, boolean b) {}")},
     None),
    ("a method without arguments",
     call("Test", "()V"),
     {"org/example/Helper.java": java("public static void Test() { if (x) { y(); } }")},
     None),
    ("one of several overloads matches",
     call("Open", "(Ljava/lang/String;)V"),
     {"org/example/Helper.java": java("static void Open(int a) {}\nstatic void Open(String s) {}")},
     None),
    ("imported, same-package, nested and vararg types",
     call("Send", "(Landroid/content/Context;Lorg/example/Other;Lorg/example/Other$Entry;[Ljava/lang/String;)V"),
     {"org/example/Helper.java": java(
         "public static void Send(Context c, Other o, Other.Entry e, String... names) {}",
         imports="import android.content.Context;"),
      "org/example/Other.java": java("", name="Other")},
     None),
    ("a generic parameter is erased",
     call("Take", "(Ljava/util/List;)V"),
     {"org/example/Helper.java": java("public static void Take(List<Map<String, Integer>> list) {}",
                                      imports="import java.util.List;\nimport java.util.Map;")},
     None),
    ("the method name differs",
     call("CreateChannel", "(Ljava/lang/String;)V"),
     {"org/example/Helper.java": java("public static void CreateChanel(String name) {}")},
     ["declares no method CreateChannel"]),
    ("the method name differs in case",
     call("SetPermitted", "(Z)V"),
     {"org/example/Helper.java": java("public static void setPermitted(boolean on) {}")},
     ["declares no method SetPermitted"]),
    ("a parameter type differs",
     call("Schedule", "(ILjava/lang/String;J)V"),
     {"org/example/Helper.java": java("public static void Schedule(int id, String title, int when) {}")},
     ["declares Schedule as static (ILjava/lang/String;I)V", "needs static (ILjava/lang/String;J)V"]),
    ("an array parameter where the call passes one value",
     call("Cancel", "([I)V"),
     {"org/example/Helper.java": java("public static void Cancel(int id) {}")},
     ["static (I)V"]),
    ("the return type differs",
     call("Test", "()V"),
     {"org/example/Helper.java": java("public static boolean Test() { return true; }")},
     ["static ()Z"]),
    ("the method is not static",
     call("Test", "()V"),
     {"org/example/Helper.java": java("public void Test() {}")},
     ["declares Test as ()V"]),
    ("only a nested class declares the method",
     call("Test", "()V"),
     {"org/example/Helper.java": java("static final class Inner {\n    public static void Test() {}\n}")},
     ["declares no method Test"]),
    ("the class is in another package",
     call("Test", "()V"),
     {"org/other/Helper.java": java("public static void Test() {}", package="org.other")},
     ["no Java source declares the class"]),
    ("a commented-out declaration does not count",
     call("Test", "()V"),
     {"org/example/Helper.java": java("// public static void Test() {}\n/* public static void Test() {} */")},
     ["declares no method Test"]),
    ("a type the file does not import",
     call("Send", "(Landroid/content/Context;)V"),
     {"org/example/Helper.java": java("public static void Send(Context c) {}")},
     ["cannot resolve the type Context"]),
    ("a call not written out as literals",
     "constexpr JavaStaticMethod method{HelperClass, \"Test\", \"()V\"};\n",
     {"org/example/Helper.java": java("public static void Test() {}")},
     ["not written out as three string literals"]),
    ("C++ sources without any call",
     "int answer() { return 42; }\n",
     {"org/example/Helper.java": java("public static void Test() {}")},
     ["no JavaStaticMethod call found"]),
]


class JniSignaturesTest(unittest.TestCase):
    def run_check(self, native, java_files):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "native").mkdir()
            (root / "native" / "Calls.cpp").write_text(native, encoding="utf-8")
            for path, text in java_files.items():
                file = root / "java" / path
                file.parent.mkdir(parents=True, exist_ok=True)
                file.write_text(text, encoding="utf-8")
            output = io.StringIO()
            with contextlib.redirect_stdout(output):
                status = jni_signatures.main(["--native", str(root / "native"), "--java", str(root / "java")])
            return status, output.getvalue()

    def test_cases(self):
        for what, native, java_files, expected in CASES:
            with self.subTest(what):
                status, report = self.run_check(native, java_files)
                if expected is None:
                    self.assertEqual(status, 0, report)
                    self.assertIn("ok ", report)
                else:
                    self.assertEqual(status, 1, report)
                    for words in expected:
                        self.assertIn(words, report)

    def test_the_games_calls_match_its_java_sources(self):
        root = pathlib.Path(__file__).resolve().parents[2]
        output = io.StringIO()
        with contextlib.redirect_stdout(output):
            status = jni_signatures.main(["--native", str(root / "src/platform/android"),
                                          "--java", str(root / "android/app/src/main/java")])
        self.assertEqual(status, 0, output.getvalue())
        # The four notification calls, the share sheet and the rotation lock.
        self.assertEqual(output.getvalue().count("ok "), 6, output.getvalue())


if __name__ == "__main__":
    unittest.main()
