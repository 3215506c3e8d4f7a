/*
 * Turns the command line into a PsHostOptions in one pass from left to right and holds the help
 * text. The pass stops at the first argument it cannot use, leaves a message in error and returns
 * false, with the options read so far already stored. main prints that message with the help and
 * exits with status 2. Files and JSON are not opened or checked here; paths and parameters are
 * stored as typed.
 */
#include "tools/pshost/PsHostOptions.h"

#include <cstring>

namespace {
// The exit statuses told here are made elsewhere: 0 and 1 for a step in stepOutcome, 128 plus the
// signal in main. A change there needs the same change in this text, and so does a new option in
// the parser below.
const char* const kHelp =
    "Usage: pshost [options] [plug-in]\n"
    "\n"
    "Plays the image editor (Photoshop) for the Brindlewick plug-in on this machine.\n"
    "It loads the plug-in (BrindlewickPSPlugin, or the shared library given), keeps\n"
    "an in-memory document and calls the plug-in's entries as the image editor does:\n"
    "the runner's start-up selector at launch, \"Do It\" with 'File' and 'prmS' for a\n"
    "replayed action step, and the shut-down selector on exit. Every event the plug-in\n"
    "plays is written, with its descriptor and dialog options, to the log.\n"
    "\n"
    "Options:\n"
    "  --fixture FILE      start from the documents, fonts, action sets and presets\n"
    "                      described in FILE (JSON)\n"
    "  --log FILE          write the played events to FILE instead of the standard output\n"
    "  --play ACTION       replay an action step: run the action file ACTION\n"
    "  --parameters JSON   the replayed step's parameters (an object in JSON text)\n"
    "  --serve             stay running, serving the editor, until SIGTERM or SIGINT\n"
    "  --help              show this text\n"
    "\n"
    "Without --serve, pshost starts the plug-in, replays the step when one is given,\n"
    "shuts the plug-in down and exits. The exit status is 0 when the step ran to its\n"
    "end and none of its nodes failed; 1 when it could not run, failed, was stopped\n"
    "by the editor, or any of its nodes failed (each named on the standard error).\n"
    "SIGTERM or SIGINT stop a replayed step (status 128 + the signal).\n"
    "With --serve it ends cleanly on SIGTERM or SIGINT: shut-down selector, the\n"
    "plug-in's threads joined, no port left open. The plug-in is a path, taken\n"
    "relative to the current folder.\n"
    "When another program holds one of the plug-in's ports, --serve names the port\n"
    "and exits with status 1.\n"
    "\n"
    "The link's ports move by BRINDLEWICK_PORT_OFFSET; the link keys are the per-user\n"
    "key file in the data folder.\n"
    "\n"
    "The fixture is a JSON object; \"documents\" must be there, the rest may be left out:\n"
    "\n"
    "  {\"documents\": [{\"name\": \"Poster\", \"width\": 504, \"height\": 360, \"resolution\": 72,\n"
    "                  \"layers\": [{\"name\": \"Background\", \"background\": true},\n"
    "                             {\"name\": \"Title\", \"text\": \"Sale\"}]}],\n"
    "   \"files\": [{\"name\": \"Photo.psd\", \"file\": \"/photos/Photo.psd\", \"width\": 640,\n"
    "              \"height\": 480}],\n"
    "   \"fonts\": [{\"family\": \"Tahoma\", \"style\": \"Regular\", \"postScript\": \"Tahoma\"}],\n"
    "   \"actionSets\": [{\"name\": \"Default Actions\", \"actions\": [\"Vignette (selection)\"]}],\n"
    "   \"presets\": {\"contours\": [\"Linear\"], \"patterns\": [\"Bubbles\"],\n"
    "               \"gradients\": [\"Foreground to Background\"], \"customShapes\": [\"Star\"]}}\n"
    "\n"
    "\"documents\" are open from the start, layers listed bottom to top, the last\n"
    "document active. A document's \"width\" and \"height\" are in points, 1/72 inch\n"
    "each (width x resolution / 72 pixels: 504 at 72 ppi is 504 pixels, at 300 ppi\n"
    "2100); the rectangles of layers, selections and artboards are in pixels.\n"
    "\"files\" are documents on pshost's own disk: an Open of the exact \"file\" path\n"
    "opens one, any other path fails. \"historyStates\" (50) is how many history\n"
    "states a document keeps, \"historyMemoryMB\" (1024) what its states and\n"
    "snapshots may hold together. A font\n"
    "is chosen in the editor by its family and style (\"Tahoma Regular\"). Without\n"
    "--fixture pshost starts with nothing: no document, font, action set or preset.\n"
    "scripts/run.sh passes tools/pshost/start.json: no document open, one file\n"
    "(/pshost/Sample.psd), a few common fonts, the \"Default Actions\" set and the\n"
    "preset lists.\n";
} // namespace

bool parsePsHostOptions(int argc, char* argv[], PsHostOptions& options, std::string& error)
{
    // An empty path means that no plug-in was named yet: the test for a second one below relies on
    // it, and main puts the default plug-in in its place. The other fields keep what the caller
    // set unless an option changes them.
    options.pluginPath.clear();
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it again. With "--log out.txt my.so", i goes from 1 to 2 here and the loop goes on
        // at 3 with my.so as the plug-in. The value is taken whatever it looks like, even when it
        // begins with "--".
        const auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = argument + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (argument == "--help" || argument == "-h") {
            // Reading goes on after this, so a later argument that is refused still makes the call
            // return false, and main then reports the error instead of plain help.
            options.help = true;
        } else if (argument == "--serve") {
            options.serve = true;
        } else if (argument == "--fixture") {
            if (!value(options.fixturePath))
                return false;
        } else if (argument == "--log") {
            if (!value(options.logPath))
                return false;
        } else if (argument == "--play") {
            // Read into a local first, so that playFile is set only when a value was there; main
            // replays a step whenever playFile holds one.
            std::string file;
            if (!value(file))
                return false;
            options.playFile = file;
        } else if (argument == "--parameters") {
            if (!value(options.playParameters))
                return false;
        } else if (argument.rfind("--", 0) == 0) {
            // Reached only after the known options were compared. Standing before the plug-in
            // branch, it keeps a misspelt option such as "--serv" from being loaded as a plug-in
            // path.
            error = "unknown option " + argument;
            return false;
        } else if (options.pluginPath.empty()) {
            options.pluginPath = argument;
        } else {
            error = "more than one plug-in given";
            return false;
        }
    }
    return true;
}

// The text is a string literal that lives as long as the program, so callers keep or print the
// pointer and never free it.
const char* psHostHelp()
{
    return kHelp;
}
