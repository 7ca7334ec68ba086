#!/usr/bin/env python3
"""Checks that every Java method the game's C++ side calls through JNI is declared in the Java sources.

The C++ side names each call as a constant written out in full,

    constexpr JavaStaticMethod method{"org/klondike/solitaire/SharingAndroidHelper", "OpenChooser",
        "(Ljava/lang/String;Ljava/lang/String;[B[Ljava/lang/String;)V"};

and this finds each one in the C++ folders, reads the method declarations of the top-level classes in the
Java folders, turns their parameter and return types into JNI type signatures, and reports every call whose
class, method name, static-ness or signature has no match. Exit status 0 when all match, 1 otherwise.

    jni_signatures.py --native src/platform/android --java android/app/src/main/java
"""

import argparse
import pathlib
import re
import sys

PRIMITIVES = {
    "boolean": "Z", "byte": "B", "char": "C", "short": "S", "int": "I", "long": "J",
    "float": "F", "double": "D", "void": "V",
}
# The classes of java.lang that a Java file names without importing them.
JAVA_LANG = {
    "Boolean", "Byte", "Character", "CharSequence", "Class", "Double", "Exception", "Float", "Integer",
    "Iterable", "Long", "Number", "Object", "Runnable", "RuntimeException", "Short", "String", "StringBuilder",
    "Throwable", "Void",
}
MODIFIERS = {"public", "protected", "private", "static", "final", "synchronized", "native", "abstract", "strictfp"}

CALL = re.compile(r'\bJavaStaticMethod\s+\w+\s*\{\s*"([^"]*)"\s*,\s*"([^"]*)"\s*,\s*"([^"]*)"\s*\}')
CALL_START = re.compile(r'\bJavaStaticMethod\s+\w+\s*\{')
METHOD = re.compile(
    r'((?:\b(?:' + "|".join(sorted(MODIFIERS)) + r')\s+)*)'  # modifiers
    r'(?:<[^<>()]*>\s*)?'                                   # type parameters of a generic method
    r'([A-Za-z_][\w.]*(?:\s*<[^()]*?>)?(?:\s*\[\s*\])*)\s+'  # return type
    r'([A-Za-z_]\w*)\s*\(([^()]*)\)\s*'                     # name and parameters
    r'(?:throws\s+[\w.,\s]+?)?\s*[{;]')


class CheckError(Exception):
    pass


def strip_comments(text, keep_strings):
    """The text without comments; string and character literals kept, or blanked to "" and ''."""
    out = []
    i = 0
    while i < len(text):
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = len(text) if i < 0 else i
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            out.append(" ")
            i = len(text) if end < 0 else end + 2
        elif text[i] in "\"'":
            quote = text[i]
            j = i + 1
            while j < len(text) and text[j] != quote:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1] if keep_strings else quote * 2)
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def native_calls(folders):
    """Every (class, method, signature, where) the C++ sources under the folders call."""
    calls = []
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            text = strip_comments(path.read_text(encoding="utf-8"), keep_strings=True)
            found = list(CALL.finditer(text))
            if len(found) != len(CALL_START.findall(text)):
                raise CheckError(f"{path}: a JavaStaticMethod is not written out as three string literals")
            for match in found:
                line = text.count("\n", 0, match.start()) + 1
                calls.append((match.group(1), match.group(2), match.group(3), f"{path}:{line}"))
    if not calls:
        raise CheckError(f"no JavaStaticMethod call found under {', '.join(map(str, folders))}")
    return calls


def split_top_level(text, separator=","):
    parts, depth, current = [], 0, []
    for c in text:
        depth += c == "<"
        depth -= c == ">"
        if c == separator and depth == 0:
            parts.append("".join(current))
            current = []
        else:
            current.append(c)
    parts.append("".join(current))
    return [p.strip() for p in parts if p.strip()]


class JavaFile:
    def __init__(self, path, text, package_classes):
        self.path = path
        self.text = strip_comments(text, keep_strings=False)
        match = re.search(r"\bpackage\s+([\w.]+)\s*;", self.text)
        self.package = match.group(1) if match else ""
        self.name = path.stem
        self.imports = {}
        for imported in re.findall(r"\bimport\s+([\w.]+)\s*;", self.text):
            self.imports[imported.rsplit(".", 1)[-1]] = imported
        self.package_classes = package_classes

    def qualified(self):
        return (self.package + "." if self.package else "") + self.name

    def resolve(self, name):
        """The JNI name (with slashes) of a class as this file names it."""
        segments = name.split(".")
        first_class = next((i for i, s in enumerate(segments) if s[:1].isupper()), None)
        if first_class is None:
            raise CheckError(f"{self.path}: cannot resolve the type {name}")
        package, outer, inner = segments[:first_class], segments[first_class], segments[first_class + 1:]
        if package:
            base = ".".join(package + [outer])
        elif outer in self.imports:
            base = self.imports[outer]
        elif outer in self.package_classes.get(self.package, set()):
            base = (self.package + "." if self.package else "") + outer
        elif outer in JAVA_LANG:
            base = "java.lang." + outer
        else:
            raise CheckError(f"{self.path}: cannot resolve the type {name} (not imported, not in the package)")
        return "$".join([base.replace(".", "/")] + inner)

    def jni_type(self, declared):
        declared = re.sub(r"<.*>", "", declared).strip()  # generics are erased
        dimensions = declared.count("[")
        base = declared.split("[", 1)[0].strip()
        if base.endswith("..."):
            base, dimensions = base[:-3].strip(), dimensions + 1
        code = PRIMITIVES.get(base) or "L" + self.resolve(base) + ";"
        return "[" * dimensions + code

    def declared_type(self, parameter):
        """The type of one declared parameter, without its name, annotations and "final"."""
        parameter = re.sub(r"@[\w.]+(\s*\([^)]*\))?", " ", parameter)
        words = [w for w in re.split(r"\s+", parameter.replace("...", " ... ").strip()) if w != "final"]
        return " ".join(words[:-1]).replace(" ...", "...")

    def methods(self):
        """(name, is static, JNI signature) of each method of the top-level class."""
        declared = []
        body = re.search(r"\b(?:class|interface|enum)\s+" + re.escape(self.name) + r"\b[^{]*\{", self.text)
        if not body:
            return declared
        for match in METHOD.finditer(self.text, body.end()):
            depth = self.text.count("{", body.end(), match.start()) - self.text.count("}", body.end(), match.start())
            if depth != 0:
                continue  # inside a method body or a nested class
            modifiers, returned, name, parameters = match.groups()
            if returned in MODIFIERS or returned in ("new", "return", "else", "throw"):
                continue
            arguments = "".join(self.jni_type(self.declared_type(p)) for p in split_top_level(parameters))
            declared.append((name, "static" in modifiers.split(), f"({arguments}){self.jni_type(returned)}"))
        return declared


def java_classes(folders):
    """JNI class name -> JavaFile, for the top-level class of each .java file under the folders."""
    paths = [p for folder in folders for p in sorted(pathlib.Path(folder).rglob("*.java"))]
    package_classes = {}
    files = []
    for path in paths:
        java = JavaFile(path, path.read_text(encoding="utf-8"), package_classes)
        package_classes.setdefault(java.package, set()).add(java.name)
        files.append(java)
    return {java.qualified().replace(".", "/"): java for java in files}


def check(native_folders, java_folders):
    """The problems found, one line each; empty when every call has its Java counterpart."""
    problems = []
    classes = java_classes(java_folders)
    for class_name, method, signature, where in native_calls(native_folders):
        call = f"{where}: {class_name}.{method} {signature}"
        java = classes.get(class_name)
        if java is None:
            problems.append(f"{call}: no Java source declares the class")
            continue
        candidates = [m for m in java.methods() if m[0] == method]
        if not candidates:
            problems.append(f"{call}: {java.path} declares no method {method}")
        elif not any(static and sig == signature for _, static, sig in candidates):
            found = ", ".join(f"{'static ' if static else ''}{sig}" for _, static, sig in candidates)
            problems.append(f"{call}: {java.path} declares {method} as {found}; the call needs static {signature}")
        else:
            print(f"ok   {class_name}.{method} {signature}")
    return problems


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--native", action="append", required=True, help="a folder of the C++ side")
    parser.add_argument("--java", action="append", required=True, help="a folder of Java sources")
    arguments = parser.parse_args(argv)
    try:
        problems = check(arguments.native, arguments.java)
    except CheckError as error:
        problems = [str(error)]
    for problem in problems:
        print(f"FAIL {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
