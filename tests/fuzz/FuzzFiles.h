#pragma once
// For the readers that take a path: each input is written to a file in one
// temporary folder of the run, kept until the process ends.
#include <QString>

#include <cstddef>
#include <cstdint>

// The folder, with a trailing '/'.
QString fuzzFolder();
// Writes the input to fuzzFolder() + name and gives that path.
QString writeFuzzFile(const QString& name, const std::uint8_t* data, std::size_t size);
