#pragma once

// The 41 easing curves of the "Easing" node, numbered as the node's "type" list.
enum class EasingType : int
{
    Linear = 0,
    InQuad,
    OutQuad,
    InOutQuad,
    OutInQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutInCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    OutInQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    OutInQuint,
    InSine,
    OutSine,
    InOutSine,
    OutInSine,
    InExpo,
    OutExpo,
    InOutExpo,
    OutInExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    OutInCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    OutInElastic,
    InBack,
    OutBack,
    InOutBack,
    OutInBack,
    InBounce,
    OutBounce,
    InOutBounce,
    OutInBounce
};

constexpr int kEasingTypeCount = 41;

using EasingFunction = double (*)(double t);

// The curve of a type number; numbers outside 1..40 give Linear.
EasingFunction easingFunction(int type);

// f(t) for the curve of the type number; t is not clamped.
double easingValue(int type, double t);

// f(t) × (outB − outA) + outA: the "Easing" node's result.
double computeEasing(int type, double t, double outA, double outB);
