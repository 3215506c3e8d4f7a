/*
 * Turns a type number and a time t into an eased value through one table of plain functions.
 * computeEasing calls easingValue, which runs the function that easingFunction picks, and then
 * scales the result to the range outA..outB. The curves keep no state between calls and, rounding
 * aside, go from 0 at t = 0 to 1 at t = 1, though some leave that range on the way. The out-in
 * curves are put together from their family's in and out functions by composedOutIn, except those
 * of Elastic and Bounce, which have formulas of their own.
 */
#include "base/values/Easing.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2.0;

// Elastic curves: amplitude 1, period 0.3, phase offsets p/(2π)·asin(1) and,
// for OutInElastic, p/(2π)·asin(0.5).
constexpr double kElasticPeriod = 0.3;
// Comes to 0.075, a quarter period, so wave(0) is sin(-π/2) = -1 and the formula in outElastic
// starts at -1 + 1 = 0.
const double kElasticShift = kElasticPeriod / (2.0 * kPi) * std::asin(1.0);
// Comes to 0.025, so wave(0) is sin(-π/6) = -0.5, which cancels the 0.5 that outInElastic adds.
const double kElasticHalfShift = kElasticPeriod / (2.0 * kPi) * std::asin(0.5);

// Back curves: overshoot 1.70158; InOutBack multiplies it by 1.525.
constexpr double kBack = 1.70158;
constexpr double kInOutBack = kBack * 1.525;

double composedOutIn(double (*in)(double), double (*out)(double), double t)
{
    if (t < 0.5) {
        return out(2.0 * t) / 2.0;
    }
    return in(2.0 * t - 1.0) / 2.0 + 0.5;
}

double wave(double x, double shift)
{
    return std::sin((x - shift) * 2.0 * kPi / kElasticPeriod);
}

// The bounce from 0 up to c. Only the first branch scales with c: the other
// bounces keep their full heights.
double bounce(double x, double c)
{
    if (x == 1.0) {
        return c;
    }
    // Neighbouring parabolas both reach c at each boundary: at 4/11 this one has 7.5625 · 16/121 =
    // 1 and the next has 7.5625 · 4/121 + 0.75 = 1. The low points in between are c - 0.25, c -
    // 0.0625 and c - 0.015625. Changing one constant alone breaks the curve apart.
    if (x < 4.0 / 11.0) {
        return c * 7.5625 * x * x;
    }
    if (x < 8.0 / 11.0) {
        x -= 6.0 / 11.0;
        return c - (1.0 - (7.5625 * x * x + 0.75));
    }
    if (x < 10.0 / 11.0) {
        x -= 9.0 / 11.0;
        return c - (1.0 - (7.5625 * x * x + 0.9375));
    }
    x -= 21.0 / 22.0;
    return c - (1.0 - (7.5625 * x * x + 0.984375));
}

double linear(double t)
{
    return t;
}

double inQuad(double t)
{
    return t * t;
}

double outQuad(double t)
{
    return -t * (t - 2.0);
}

double inOutQuad(double t)
{
    const double u = 2.0 * t;
    if (u < 1.0) {
        return u * u / 2.0;
    }
    // v runs from 0 to 1 here; the higher powers use u - 2 instead, which runs from -1 to 0.
    const double v = u - 1.0;
    return -(v * (v - 2.0) - 1.0) / 2.0;
}

double outInQuad(double t)
{
    return composedOutIn(inQuad, outQuad, t);
}

double inCubic(double t)
{
    return t * t * t;
}

double outCubic(double t)
{
    const double v = t - 1.0;
    return v * v * v + 1.0;
}

double inOutCubic(double t)
{
    const double u = 2.0 * t;
    if (u < 1.0) {
        return u * u * u / 2.0;
    }
    const double v = u - 2.0;
    return (v * v * v + 2.0) / 2.0;
}

double outInCubic(double t)
{
    return composedOutIn(inCubic, outCubic, t);
}

double inQuart(double t)
{
    return t * t * t * t;
}

double outQuart(double t)
{
    const double v = t - 1.0;
    // An even power loses the sign of v, hence the negation that outCubic and outQuint do without.
    return -(v * v * v * v - 1.0);
}

double inOutQuart(double t)
{
    const double u = 2.0 * t;
    if (u < 1.0) {
        return u * u * u * u / 2.0;
    }
    const double v = u - 2.0;
    return -(v * v * v * v - 2.0) / 2.0;
}

double outInQuart(double t)
{
    return composedOutIn(inQuart, outQuart, t);
}

double inQuint(double t)
{
    return t * t * t * t * t;
}

double outQuint(double t)
{
    const double v = t - 1.0;
    return v * v * v * v * v + 1.0;
}

double inOutQuint(double t)
{
    const double u = 2.0 * t;
    if (u < 1.0) {
        return u * u * u * u * u / 2.0;
    }
    const double v = u - 2.0;
    return (v * v * v * v * v + 2.0) / 2.0;
}

double outInQuint(double t)
{
    return composedOutIn(inQuint, outQuint, t);
}

double inSine(double t)
{
    // The cosine of the rounded half pi is about 6e-17 rather than 0, so the end is answered as an
    // exact 1.
    return t == 1.0 ? 1.0 : 1.0 - std::cos(t * kHalfPi);
}

double outSine(double t)
{
    return std::sin(t * kHalfPi);
}

double inOutSine(double t)
{
    return -(std::cos(kPi * t) - 1.0) / 2.0;
}

double outInSine(double t)
{
    return composedOutIn(inSine, outSine, t);
}

double inExpo(double t)
{
    // The formula misses both ends: it gives about -0.00002 at 0 and 0.999 at 1.
    if (t == 0.0 || t == 1.0) {
        return t;
    }
    return std::pow(2.0, 10.0 * (t - 1.0)) - 0.001;
}

double outExpo(double t)
{
    // Here the formula would give 1.001 · (1 - 2^-10), about 1.00002. At t = 0 it yields 0 without
    // a special case.
    if (t == 1.0) {
        return 1.0;
    }
    return 1.001 * (1.0 - std::pow(2.0, -10.0 * t));
}

double inOutExpo(double t)
{
    if (t == 0.0) {
        return 0.0;
    }
    if (t == 1.0) {
        return 1.0;
    }
    const double u = 2.0 * t;
    if (u < 1.0) {
        return 0.5 * std::pow(2.0, 10.0 * (u - 1.0)) - 0.0005;
    }
    return 0.50025 * (2.0 - std::pow(2.0, -10.0 * (u - 1.0)));
}

double outInExpo(double t)
{
    return composedOutIn(inExpo, outExpo, t);
}

double inCirc(double t)
{
    // Needs t within -1..1; beyond that the square root of a negative number makes the result NaN.
    return -(std::sqrt(1.0 - t * t) - 1.0);
}

double outCirc(double t)
{
    const double v = t - 1.0;
    return std::sqrt(1.0 - v * v);
}

double inOutCirc(double t)
{
    const double u = 2.0 * t;
    if (u < 1.0) {
        return -(std::sqrt(1.0 - u * u) - 1.0) / 2.0;
    }
    const double v = u - 2.0;
    return (std::sqrt(1.0 - v * v) + 1.0) / 2.0;
}

double outInCirc(double t)
{
    return composedOutIn(inCirc, outCirc, t);
}

double inElastic(double t)
{
    // The oscillation has not quite died out at this end: the formula would leave about -0.0005.
    if (t == 0.0) {
        return 0.0;
    }
    if (t == 1.0) {
        return 1.0;
    }
    return -std::pow(2.0, 10.0 * (t - 1.0)) * wave(t - 1.0, kElasticShift);
}

double outElastic(double t)
{
    if (t == 0.0) {
        return 0.0;
    }
    if (t == 1.0) {
        return 1.0;
    }
    return std::pow(2.0, -10.0 * t) * wave(t, kElasticShift) + 1.0;
}

double inOutElastic(double t)
{
    if (t == 0.0) {
        return 0.0;
    }
    const double u = 2.0 * t;
    if (u == 2.0) {
        return 1.0;
    }
    if (u < 1.0) {
        return -0.5 * std::pow(2.0, 10.0 * (u - 1.0)) * wave(u - 1.0, kElasticShift);
    }
    return 0.5 * std::pow(2.0, -10.0 * (u - 1.0)) * wave(u - 1.0, kElasticShift) + 1.0;
}

// Keeps the full amplitude around 0.5 in both halves: not the composition of
// InElastic and OutElastic.
double outInElastic(double t)
{
    if (t < 0.5) {
        const double u = 2.0 * t;
        if (u == 0.0) {
            return 0.0;
        }
        return std::pow(2.0, -10.0 * u) * wave(u, kElasticHalfShift) + 0.5;
    }
    const double v = 2.0 * t - 1.0;
    if (v == 0.0) {
        return 0.5;
    }
    if (v == 1.0) {
        return 1.0;
    }
    return 0.5 - std::pow(2.0, 10.0 * (v - 1.0)) * wave(v - 1.0, kElasticHalfShift);
}

double inBack(double t)
{
    // Below 0 until t is about 0.63, lowest near -0.1 at t = 0.42. Users of the result must accept
    // values outside 0..1.
    return t * t * ((kBack + 1.0) * t - kBack);
}

double outBack(double t)
{
    const double v = t - 1.0;
    return v * v * ((kBack + 1.0) * v + kBack) + 1.0;
}

double inOutBack(double t)
{
    const double u = 2.0 * t;
    if (u < 1.0) {
        return u * u * ((kInOutBack + 1.0) * u - kInOutBack) / 2.0;
    }
    const double v = u - 2.0;
    return (v * v * ((kInOutBack + 1.0) * v + kInOutBack) + 2.0) / 2.0;
}

double outInBack(double t)
{
    return composedOutIn(inBack, outBack, t);
}

double inBounce(double t)
{
    return 1.0 - bounce(1.0 - t, 1.0);
}

double outBounce(double t)
{
    return bounce(t, 1.0);
}

// Halves the whole curve, bounce heights included.
double inOutBounce(double t)
{
    if (t < 0.5) {
        return (1.0 - bounce(1.0 - 2.0 * t, 1.0)) / 2.0;
    }
    if (t == 1.0) {
        return 1.0;
    }
    return bounce(2.0 * t - 1.0, 1.0) / 2.0 + 0.5;
}

// Its bounces keep their full size around the middle.
double outInBounce(double t)
{
    // Passing c = 0.5 halves the first rise but not the later bounces: t = 0.25 gives bounce(0.5,
    // 0.5) = 0.2656, where half of outBounce(0.5) would be 0.3828.
    if (t < 0.5) {
        return bounce(2.0 * t, 0.5);
    }
    return 1.0 - bounce(2.0 - 2.0 * t, 0.5);
}

// Indexed by the type number.
const EasingFunction kCurves[kEasingTypeCount] = {
    linear,     inQuad,     outQuad,    inOutQuad,    outInQuad,    inCubic,    outCubic,
    inOutCubic, outInCubic, inQuart,    outQuart,     inOutQuart,   outInQuart, inQuint,
    outQuint,   inOutQuint, outInQuint, inSine,       outSine,      inOutSine,  outInSine,
    inExpo,     outExpo,    inOutExpo,  outInExpo,    inCirc,       outCirc,    inOutCirc,
    outInCirc,  inElastic,  outElastic, inOutElastic, outInElastic, inBack,     outBack,
    inOutBack,  outInBack,  inBounce,   outBounce,    inOutBounce,  outInBounce};

} // namespace

EasingFunction easingFunction(int type)
{
    // The result is never null, whatever the number. The table has to stay in the order of
    // EasingType, since the number is used directly as its index.
    if (type < 1 || type >= kEasingTypeCount) {
        return linear;
    }
    return kCurves[type];
}

double easingValue(int type, double t)
{
    return easingFunction(type)(t);
}

double computeEasing(int type, double t, double outA, double outB)
{
    // InQuad with t = 0.25, outA = 10 and outB = 20 gives 0.0625 · 10 + 10 = 10.625. With outA
    // above outB the same formula runs downwards.
    return easingValue(type, t) * (outB - outA) + outA;
}
