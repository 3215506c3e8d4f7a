// Fixture of the file_local_names check: each name below repeats in OpenedA.cpp,
// whose using-directive lets its own be found in the global namespace.
namespace openedBTest {
long contentOf(const char* path)
{
    return path[1];
}
} // namespace openedBTest

using namespace openedBTest;

static const int kLimit = 3;

long secondOf(const char* path)
{
    return contentOf(path) + kLimit;
}
