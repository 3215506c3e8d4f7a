// Fixture of the file_local_names check: each name below repeats in RepeatsA.cpp.
namespace {
// An overload in another file is a repeat too.
int helper(int value)
{
    return value;
}
// An unscoped enumeration's enumerators lie in the namespace around it.
enum Other
{
    Plain,
};
// A scoped one's do not.
enum class Scoped
{
    helper,
};
} // namespace

static const int kShared = 2;

namespace family {
namespace {
double kStep = 0.25;
}
} // namespace family
