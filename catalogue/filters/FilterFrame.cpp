#include "catalogue/filters/FilterFrame.h"

#include <stdexcept>

#include "catalogue/commandkit/OptionInputs.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/PlayEvents.h"

namespace {

std::string optionsSentence(const std::vector<std::string>& names)
{
    const auto bold = [](const std::string& name) { return "<b>" + name + "</b>"; };
    switch (names.size()) {
    case 0:
        return {};
    case 1:
        return "<br>Use " + bold(names[0]) + " to set the options.";
    case 2:
        return "<br>Use " + bold(names[0]) + " and " + bold(names[1]) + " to set the options.";
    case 3:
        return "<br>Use " + bold(names[0]) + ", " + bold(names[1]) + ", and " + bold(names[2]) +
               " to set the options.";
    default:
        throw std::logic_error("a filter's help names at most three options");
    }
}

} // namespace

NodeDescription describeFilter(const FilterRow& row)
{
    for (const OptionField& parameter : row.parameters) {
        if (std::holds_alternative<std::monostate>(parameter.start))
            throw std::logic_error(
                std::string("a filter parameter names the value its execution starts from: ") +
                row.identifier);
    }
    const OptionTable* table = &row.parameters;
    const FilterBuild build = row.build;
    NodeDescription d = describeCommandNode(
        [table, build](CatalogueNode& node, bool) {
            OptionValues values(*table);
            readOptionInputs(node, values, OptionLayout(0));
            const int dialog = node.dialogValue();
            build(dialog, values, &node);
        },
        row.caption, row.identifier, true);
    addOptionInputs(d, row.parameters, OptionLayout(0));
    d.setHelp(row.caption, filterHelpText(row.help, row.caption, row.parameters));
    return d;
}

NodeDescription describeEventFilter(const EventFilterRow& row)
{
    const DescriptorEventID event = row.event;
    const char* stringId = row.stringId;
    // Without a host (the editor) the play's suite getter throws: the node
    // hears kErrBWer and nothing leaves the callback.
    NodeDescription d = describeCommandNode(
        [event, stringId](CatalogueNode& node, bool) {
            RunBuilder(&node, [&] {
                return stringId ? PlayEventByStringID(stringId, &node)
                                : PlayEventWithoutDescriptor(event, 0, &node);
            });
        },
        row.caption, row.identifier, false);
    d.setHelp(row.caption, filterHelpText(row.help, row.caption, {}));
    return d;
}

FilterHelp menuHelp(const char* submenu, std::vector<HelpOption> options)
{
    return {submenu, std::move(options)};
}

FilterHelp galleryHelp(std::vector<HelpOption> options)
{
    return {nullptr, std::move(options)};
}

std::string filterHelpText(const FilterHelp& help, const std::string& caption, const OptionTable& table)
{
    std::vector<std::string> names;
    const auto nameOf = [&](int field) {
        std::string name = table.at(static_cast<std::size_t>(field)).input.caption;
        if (!name.empty() && name.back() == ':')
            name.pop_back();
        return name;
    };
    if (help.options.empty()) {
        for (int field = 0; field < static_cast<int>(table.size()) && field < 3; ++field)
            names.push_back(nameOf(field));
    }
    for (const HelpOption& option : help.options)
        names.push_back(option.name ? std::string(option.name) : nameOf(option.field));
    if (!help.submenu)
        return "Applies the <b>" + caption + "</b> filter from the <b>Filter Gallery</b>." +
               optionsSentence(names);
    const std::string item = help.menuItem ? help.menuItem : caption;
    const std::string path = *help.submenu ? std::string(help.submenu) + " > " + item : item;
    return "Performs the <b>Filter > " + path + "</b> menu command." + optionsSentence(names);
}
