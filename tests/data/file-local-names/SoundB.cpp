// Fixture of the file_local_names check: nothing below repeats in SoundA.cpp.
#include <string>

namespace {
using Text = std::string;
} // namespace

namespace soundBTest {
namespace {
int helper()
{
    return 2;
}
} // namespace
} // namespace soundBTest

inline namespace cosineFamily {
namespace {
enum Input
{
    X,
};
} // namespace
} // namespace cosineFamily

extern const int kShared;
const int kShared = 3;

namespace shared {
int count(int from)
{
    return from;
}
} // namespace shared
using namespace shared;
