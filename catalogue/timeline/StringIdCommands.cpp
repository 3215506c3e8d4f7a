/*
 * Turns one row into a command node whose execution plays the row's text id as an event or a menu
 * item.
 */
#include "catalogue/timeline/StringIdCommands.h"

#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/MenuCommands.h"
#include "photoshop/core/PlayEvents.h"

NodeDescription describeStringIdCommand(const StringIdCommand& row)
{
    // Only the stringId pointer is captured, so its text must outlive the node.
    NodeDescription d = describeCommandNode(
        [play = row.play, stringId = row.stringId](CatalogueNode& node, bool) {
            // Whatever is not Event runs as a menu item.
            RunBuilder(&node, [&] {
                return play == StringIdPlay::Event ? PlayEventByStringID(stringId, &node)
                                                   : RunMenuCommandByStringID(stringId, &node);
            });
        },
        row.caption, row.identifier, false);
    d.setHelp(row.caption, row.help);
    return d;
}
