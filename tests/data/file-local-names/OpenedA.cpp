// Fixture of the file_local_names check: each helper of this file's namespace
// repeats in OpenedB.cpp once `using namespace` opens it at file scope.
namespace openedATest {
int contentOf(const char* path)
{
    return path[0];
}
constexpr int kLimit = 2;
} // namespace openedATest

using namespace openedATest;

int firstOf(const char* path)
{
    return contentOf(path) + kLimit;
}
