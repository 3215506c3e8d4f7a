#pragma once
// The frame every filter node type shares, so that a filter node type is a
// row of data: identifier, caption, where its help says it is (the help
// names the caption and the options' captions as the row and its table hold
// them), its parameters as a table of records each with the value its
// execution starts from, and the one builder call.
//
// Executing a filter node reads every parameter once, in index order, each
// into its fallback (a read that yields nothing, a link of another value
// type in the editor, leaves the fallback, which need not be the parameter's
// default: saved actions rely on these values); then it takes the dialog flag
// and calls the builder once with the values, which reports to the node. A
// filter without parameters has no dialog input and plays its event without
// descriptor and silently.
#include <cstdint>
#include <string>
#include <vector>

#include "base/catalogue/InputDeclaration.h"
#include "base/catalogue/NodeDescription.h"
#include "photoshop/core/OptionFields.h"
#include "photoshop/filters/FilterPlay.h"
#include "platform/photoshop/PITypes.h"

// The one builder call of a filter node type: the dialog flag, the values
// read (the row's table, one field a parameter), and the node the builder
// reports to.
using FilterBuild = OSErr (*)(int dialog, const OptionValues& values, NodeInterface* node);

// One option a filter's help names: a field of its table, named by its
// caption without the closing colon, or a name of its own where the caption
// is spelt as saved actions store it.
struct HelpOption
{
    HelpOption(int f)
        : field(f)
    {}
    HelpOption(const char* n)
        : name(n)
    {}
    int field = -1;
    const char* name = nullptr;
};

// Where a filter's help says the filter is, and which options it names; the
// help's title is the row's caption.
struct FilterHelp
{
    // Filter > submenu > caption ("": Filter > caption); nullptr: the
    // Filter Gallery.
    const char* submenu;
    // The options the help names, at most three; none: the first three of
    // the table (or as many as it has).
    std::vector<HelpOption> options = {};
    // The menu item as the menu spells it, where that is not the caption.
    const char* menuItem = nullptr;
};
// "Performs the <b>Filter > submenu > caption</b> menu command." and the
// sentence that names the options.
FilterHelp menuHelp(const char* submenu, std::vector<HelpOption> options = {});
// "Applies the <b>caption</b> filter from the <b>Filter Gallery</b>." and the
// sentence that names the options.
FilterHelp galleryHelp(std::vector<HelpOption> options = {});
// The help text of a filter of that caption and table.
std::string filterHelpText(const FilterHelp& help, const std::string& caption, const OptionTable& table);

struct FilterRow
{
    const char* identifier;
    const char* caption;
    FilterHelp help;
    // One record a parameter, in index order, each starting from the value
    // the execution starts from: the table beside the builder, held for the
    // program's life.
    const OptionTable& parameters;
    FilterBuild build;
};

// A command node type with the dialog input, the parameters in order and the
// help titled by its caption.
NodeDescription describeFilter(const FilterRow& row);

// A filter without settings: it plays a four-character event, or a text id's
// event where stringId is set, without descriptor and with dialog option 2.
struct EventFilterRow
{
    const char* identifier;
    const char* caption;
    FilterHelp help;
    DescriptorEventID event;
    const char* stringId = nullptr;
};

NodeDescription describeEventFilter(const EventFilterRow& row);
