// The resource library needs one translation unit of its own; the compiled
// resources themselves are linked into every program and test that uses it.
namespace brindlewick::resources {
int anchor = 0;
}
