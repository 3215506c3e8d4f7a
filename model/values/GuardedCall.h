#pragma once

#include <exception>
#include <iostream>

// Runs a reader or writer of a value class so that nothing is thrown to its
// caller: an exception writes "Error in <where>: <what>", anything else
// "Unknown error occurred in <where>.", each as one line on the standard
// error stream, and the result is false.
template<typename Operation> bool guardedCall(const char* where, Operation&& operation)
{
    try {
        return operation();
    } catch (const std::exception& error) {
        std::cerr << "Error in " << where << ": " << error.what() << std::endl;
    } catch (...) {
        std::cerr << "Unknown error occurred in " << where << "." << std::endl;
    }
    return false;
}
