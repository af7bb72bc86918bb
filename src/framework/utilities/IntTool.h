#pragma once

class IntTool {
public:
    /// To a multiple of the denominator, towards zero.
    static int Round(int value, int denominator) { return value - value % denominator; }
};
