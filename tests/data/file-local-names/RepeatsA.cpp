// Fixture of the file_local_names check: each name below repeats in RepeatsB.cpp.
namespace {
int helper()
{
    return 1;
}
constexpr int kShared = 1;
enum Mode
{
    Plain,
};
} // namespace

namespace family {
inline namespace trigonometryFamily {
namespace {
double kStep = 0.5;
}
} // namespace trigonometryFamily
} // namespace family
