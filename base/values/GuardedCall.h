#pragma once

#include <exception>
#include <iostream>

namespace guarded_detail {

// Runs operation; on an exception writes the message with the place that
// writeWhere puts on the stream, which is only made then.
template<typename Operation, typename WriteWhere> bool run(Operation&& operation, WriteWhere&& writeWhere)
{
    try {
        return operation();
    } catch (const std::exception& error) {
        std::cerr << "Error in ";
        writeWhere(std::cerr);
        std::cerr << ": " << error.what() << std::endl;
    } catch (...) {
        std::cerr << "Unknown error occurred in ";
        writeWhere(std::cerr);
        std::cerr << "." << std::endl;
    }
    return false;
}

} // namespace guarded_detail

// Runs a reader or writer of a value class so that nothing is thrown to its
// caller: an exception writes "Error in <where>: <what>", anything else
// "Unknown error occurred in <where>.", each as one line on the standard
// error stream, and the result is false.
template<typename Operation> bool guardedCall(const char* where, Operation&& operation)
{
    return guarded_detail::run(operation, [where](std::ostream& out) { out << where; });
}

// The same with the place "<owner>::<member>", put together only when there
// is an error to write.
template<typename Operation> bool guardedCall(const char* owner, const char* member, Operation&& operation)
{
    return guarded_detail::run(operation,
                               [owner, member](std::ostream& out) { out << owner << "::" << member; });
}
