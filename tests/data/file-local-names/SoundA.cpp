// Fixture of the file_local_names check: nothing below repeats in SoundB.cpp.
#include <string>

namespace {
using Text = std::string;
struct Counter
{
    int kShared = 0;
    int helper() const { return kShared; }
};
} // namespace

namespace soundATest {
namespace {
int helper()
{
    return 1;
}
} // namespace
} // namespace soundATest

inline namespace sineFamily {
namespace {
enum Input
{
    X,
};
} // namespace
} // namespace sineFamily

int Counter_helper(const std::string& text = "namespace { int helper(); }");

// A namespace both files add to and open: its names are one namespace's.
namespace shared {
int count();
} // namespace shared
using namespace shared;
