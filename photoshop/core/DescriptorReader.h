#pragma once
// The reader a query reads an answer with: the counterpart of
// DescriptorWriter.
//
// The reader keeps its first error, as the writer does: each get converts its
// key (a code or a text id), reads, and records the result; once a get or a
// step has failed every later one does nothing (its host calls are not made
// and its out is left as it was), and status() gives that first error (0
// while every one succeeded). So a reader reads one key per line, in the order
// the answer is read, and looks at the outcome once. The descriptor is taken
// at each get, so a step may fill it first (the get of a reference).
// Exceptions of the suite getters pass through to the caller.
#include <cstdint>
#include <functional>
#include <string>

#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/FirstError.h"

class Auto_PIActionDescriptor;
class Auto_PIActionList;
class Auto_PIActionReference;
class Color;
class ReferenceWriter;

class DescriptorReader
{
public:
    // Reads the descriptor the owner holds when each get runs.
    explicit DescriptorReader(const Auto_PIActionDescriptor& descriptor)
        : m_owner(&descriptor)
    {}
    // A reader of no descriptor yet: its steps get one, or it reads lists.
    DescriptorReader() = default;
    // Reads a descriptor handle the caller holds.
    explicit DescriptorReader(PIActionDescriptor descriptor)
        : m_handle(descriptor)
    {}

    // The first error of a get, a conversion or a step; 0 while all succeeded.
    OSErr status() const { return m_first.status(); }
    bool ok() const { return m_first.ok(); }

    // The action-control get of reference, its answer into answer (owned
    // by the caller), which the reader reads from here on.
    DescriptorReader& get(const Auto_PIActionReference& reference, Auto_PIActionDescriptor& answer);
    // The same for the reference that fill writes first (its first error
    // is the reader's, and then nothing is got).
    DescriptorReader& get(Auto_PIActionReference& reference, Auto_PIActionDescriptor& answer,
                          const std::function<void(ReferenceWriter&)>& fill);
    // A conversion alone: the key's type id into id.
    DescriptorReader& resolve(DescriptorKey key, DescriptorTypeID& id);
    DescriptorReader& getInteger(DescriptorKey key, std::int32_t& out);
    DescriptorReader& getFloat(DescriptorKey key, double& out);
    // A unit float whatever its unit; with wanted, another unit is kErrBWer
    // (the value read all the same).
    DescriptorReader& getUnitFloat(DescriptorKey key, double& out, DescriptorUnitID wanted = 0);
    DescriptorReader& getBoolean(DescriptorKey key, bool& out);
    DescriptorReader& getEnumerated(DescriptorKey key, DescriptorEnumID& out);
    DescriptorReader& getEnumerated(DescriptorKey key, DescriptorEnumTypeID& type, DescriptorEnumID& out);
    // Text as UTF-8, through a ZString.
    DescriptorReader& getString(DescriptorKey key, std::string& out);
    // The object under key into out (the caller's owner frees it), its class
    // into objectClass.
    DescriptorReader& getObject(DescriptorKey key, Auto_PIActionDescriptor& out,
                                DescriptorClassID& objectClass);
    // The same for an object that must be of class wanted (a code or a text
    // id, converted after the get): one of another class, or no object at
    // all, is kErrBWer.
    DescriptorReader& getObjectOf(DescriptorKey key, DescriptorKey wanted, Auto_PIActionDescriptor& out);
    DescriptorReader& getList(DescriptorKey key, Auto_PIActionList& out);
    // A list's count, and its object at index (its class into objectClass).
    DescriptorReader& getCount(const Auto_PIActionList& list, std::uint32_t& count);
    DescriptorReader& getListObject(const Auto_PIActionList& list, std::uint32_t index,
                                    Auto_PIActionDescriptor& out, DescriptorClassID& objectClass);
    // The doubles 'Rd  ', 'Grn ' and 'Bl  ' of the 'RGBC' object this reader
    // reads, each required (kErrBWer when one is missing), truncated into out
    // once all three are read.
    DescriptorReader& getRgbComponents(Color& out);
    // Reads descriptor from here on (an object or a list element read
    // before), the status kept.
    DescriptorReader& in(const Auto_PIActionDescriptor& descriptor);
    // A key the reader cannot do without: missing (kErrBWer unless given)
    // when the descriptor lacks it (a key that does not convert is the
    // conversion's error).
    DescriptorReader& require(DescriptorKey key, OSErr missing = kErrBWer);
    // A step that is not a get (a get of a reference, a test of what was
    // read): it runs only while everything before it succeeded, and its error
    // counts as a get's.
    DescriptorReader& step(const std::function<OSErr()>& step);

private:
    PIActionDescriptor descriptor() const;
    // One key converted, then read(id) while the reader is sound.
    template<typename Read> DescriptorReader& read(const DescriptorKey& key, Read read);

    const Auto_PIActionDescriptor* m_owner = nullptr;
    PIActionDescriptor m_handle = nullptr;
    FirstError m_first;
};
