#pragma once
// The row of an Image menu family's table: a command node whose inputs one
// function adds and whose help is its caption over one body. The families
// here write their tables of these and describe them with describeCommandRow.
#include "base/catalogue/NodeDescription.h"

struct CommandRow
{
    const char* identifier;
    const char* caption;
    // The node has the caption check box and the "checkStatus" input.
    bool dialog;
    void (*addInputs)(NodeDescription&);
    void (*execute)(CatalogueNode&, bool);
    const char* help;
};

// For the rows of commands without inputs.
inline void addNoInputs(NodeDescription&) {}

inline NodeDescription describeCommandRow(const CommandRow& row)
{
    NodeDescription d = describeCommandNode(row.execute, row.caption, row.identifier, row.dialog);
    row.addInputs(d);
    d.setHelp(row.caption, row.help);
    return d;
}
