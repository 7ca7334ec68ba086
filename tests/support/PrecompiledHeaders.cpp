// Nothing of its own: the target built from this file precompiles the headers that the test programs share
// (tests/CMakeLists.txt).
