/*
 * Runs the same changes on an InlineVector with two inline places and on a std::vector, and
 * compares them after each step. The element type counts its live objects and owns heap memory, so
 * a wrong element lifetime shows in the count as well as in the values. A second test measures how
 * often the capacity changes during steady growth. Both tests share the one live counter and
 * expect it to be back at 0 when their vectors are gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "plugin/model/InlineVector.h"

namespace {

using plugin::InlineVector;

// An element that counts the live ones, so that a lost or doubled
// destruction shows, and owns its value on the heap, so that a bytewise
// copy shows under the sanitizers.
struct Counted
{
    static int live;

    // The -1 matches the fill value given to the reference's resize, so default-made elements
    // compare equal on both sides.
    Counted()
        : value(std::make_unique<int>(-1))
    {
        ++live;
    }
    explicit Counted(int v)
        : value(std::make_unique<int>(v))
    {
        ++live;
    }
    // The source must still own its value: copying a moved-from element would dereference null.
    Counted(const Counted& other)
        : value(std::make_unique<int>(*other.value))
    {
        ++live;
    }
    // The source stays a live object without a value, and its destructor still takes one off the
    // count.
    Counted(Counted&& other) noexcept
        : value(std::move(other.value))
    {
        ++live;
    }
    Counted& operator=(const Counted& other)
    {
        value = std::make_unique<int>(*other.value);
        return *this;
    }
    // Assignment neither makes nor ends an object, so the count stays as it is.
    Counted& operator=(Counted&& other) noexcept = default;
    ~Counted() { --live; }

    // A moved-from element reads as -2, which the reference never holds, so one left behind in the
    // vector shows as a difference.
    int get() const { return value ? *value : -2; }

    std::unique_ptr<int> value;
};
int Counted::live = 0;

using Small = InlineVector<Counted, 2>;

std::vector<int> valuesOf(const Small& vector)
{
    std::vector<int> values;
    for (const Counted& element : vector)
        values.push_back(element.get());
    return values;
}

} // namespace

// Every change, through the inline room and past it, leaves the elements a
// std::vector would hold, each alive once; copies and moves of either kind
// of storage hold the same and leave the source valid.
TEST(InlineVectorTest, HoldsWhatAVectorHoldsThroughAnyRunOfChanges)
{
    for (const unsigned seed : {1u, 2u, 3u}) {
        // Fixed seeds and plain remainders of mt19937 give the same run each time, so a reported
        // step can be replayed.
        std::mt19937 random(seed);
        {
            Small vector;
            std::vector<int> reference;
            int next = 0;
            for (int step = 0; step < 3000; ++step) {
                // Yields 0 to bound - 1, and 0 for a bound of 0, where the remainder would be
                // undefined.
                const auto pick = [&](std::size_t bound) { return bound == 0 ? 0 : random() % bound; };
                switch (random() % 10) {
                case 0:
                case 1:
                    vector.push_back(Counted(next));
                    // next moves on here and not in the line above, so both containers get the
                    // same number.
                    reference.push_back(next++);
                    break;
                case 2: {
                    // The bound is size + 1, so the position may be the end, also in an empty
                    // vector.
                    const std::size_t at = pick(reference.size() + 1);
                    vector.insert(vector.begin() + at, Counted(next));
                    reference.insert(reference.begin() + static_cast<std::ptrdiff_t>(at), next++);
                    break;
                }
                case 3:
                    if (!reference.empty()) {
                        const std::size_t first = pick(reference.size());
                        // last lies between first and the size: with 5 elements and first 3 it is
                        // 3, 4 or 5. Equal ends erase nothing.
                        const std::size_t last = first + pick(reference.size() - first + 1);
                        vector.erase(vector.begin() + first, vector.begin() + last);
                        reference.erase(reference.begin() + static_cast<std::ptrdiff_t>(first),
                                        reference.begin() + static_cast<std::ptrdiff_t>(last));
                    }
                    break;
                case 4:
                    if (!reference.empty()) {
                        vector.pop_back();
                        reference.pop_back();
                    }
                    break;
                case 5: {
                    // Sizes 0 to 5 lie on both sides of the two inline places, so resizing keeps
                    // crossing between the kinds of storage.
                    const std::size_t size = pick(6);
                    vector.resize(size);
                    reference.resize(size, -1);
                    break;
                }
                // When this push outgrows the room, its argument lies in the storage being
                // replaced, so it must be copied before the old elements go.
                case 6:
                    if (!reference.empty()) {
                        // The element pushed is one of the vector's own.
                        vector.push_back(vector[0]);
                        reference.push_back(reference[0]);
                    }
                    break;
                case 7: {
                    Small copy(vector);
                    EXPECT_EQ(valuesOf(copy), reference);
                    Small moved(std::move(copy));
                    EXPECT_EQ(valuesOf(moved), reference);
                    // Reading the moved-from vector is intended: it must be empty and must take
                    // new elements without touching the one moved to.
                    EXPECT_TRUE(copy.empty());
                    copy.push_back(Counted(7));
                    vector = std::move(moved);
                    break;
                }
                case 8: {
                    Small other;
                    // Gives the target an element of its own, so that the assignment has something
                    // to replace; a surviving -3 would reach the comparison below.
                    other.push_back(Counted(-3));
                    other = vector;
                    vector = other;
                    vector.reserve(reference.size() + pick(4));
                    break;
                }
                case 9:
                    // Clears in about one of eighty steps, leaving runs between clears long enough
                    // to grow.
                    if (random() % 8 == 0) {
                        vector.clear();
                        reference.clear();
                    }
                    break;
                }
                ASSERT_EQ(valuesOf(vector), reference) << "step " << step;
                // The locals of the cases died with their braces and the temporaries with their
                // statements, so just the vector's own elements may be alive.
                ASSERT_EQ(Counted::live, static_cast<int>(reference.size())) << "step " << step;
                ASSERT_GE(vector.capacity(), vector.size());
            }
            EXPECT_THROW(vector.at(vector.size()), std::out_of_range);
            if (!reference.empty()) {
                EXPECT_EQ(vector.at(reference.size() - 1).get(), reference.back());
            }
        }
        // The block above has closed and destroyed the vector, in whichever storage it ended.
        EXPECT_EQ(Counted::live, 0);
    }
}

TEST(InlineVectorTest, GrowingOneAtATimeMovesTheElementsOnlyWhenTheRoomDoubles)
{
    // A select node resizes its links after each option it adds, tens of
    // thousands of times: each step that outgrows the room must double it,
    // by emplace_back and by resize alike.
    for (const bool byResize : {false, true}) {
        SCOPED_TRACE(byResize ? "resize" : "emplace_back");
        Small vector;
        std::size_t moves = 0;
        std::size_t capacity = vector.capacity();
        for (int i = 0; i < 5000; ++i) {
            if (byResize)
                vector.resize(vector.size() + 1);
            else
                vector.emplace_back(i);
            if (vector.capacity() != capacity) {
                // Compares with the capacity before the growth, so the variable is updated only
                // afterwards.
                EXPECT_GE(vector.capacity(), 2 * capacity);
                capacity = vector.capacity();
                ++moves;
            }
        }
        EXPECT_EQ(vector.size(), 5000u);
        // From 2 places, eleven doublings give 4096 and the twelfth gives 8192, enough for 5000.
        // Growing by one place would take thousands of moves.
        EXPECT_LE(moves, 12u);
    }
    EXPECT_EQ(Counted::live, 0);
}
