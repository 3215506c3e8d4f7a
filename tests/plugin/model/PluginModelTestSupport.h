#pragma once
// Small helpers of the plug-in model's tests: JSON text in and out, the
// standard error stream captured, bytes of a form.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

inline rapidjson::Document parsedJson(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.c_str());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

inline std::string jsonText(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

// Everything written to std::cerr while it lives.
class CapturedErrors
{
public:
    CapturedErrors()
        : m_previous(std::cerr.rdbuf(m_buffer.rdbuf()))
    {}
    ~CapturedErrors() { std::cerr.rdbuf(m_previous); }
    std::string text() const { return m_buffer.str(); }

private:
    std::ostringstream m_buffer;
    std::streambuf* m_previous;
};
