#pragma once
class MainWindow;

// Drives the real editor in the end-to-end tests' build of the program. It
// reads commands from the standard input, one per line, and presses what a
// user would press:
//
//   import <path>   adds the action file to the current category
//   play <path>     selects the file's action and triggers "&Play action"
//   cancel          clicks the progress form's Cancel button
//   output          prints the output window's text
//   grab <prefix>   saves pictures of the main window, the progress form and
//                   the output window as <prefix>-main.png and so on
//   show-output     triggers "&Output Window"
//   link            prints the link state (0 closed, 1 connected, 2 silent)
//   make-custom <path>  builds a new action in the action editor (Start and
//                   three Branch nodes), makes the first two a custom node
//                   from the selection, saves it in the child window and the
//                   action under path; the action lands in the current category
//   edit <path>     opens the listed action in the action editor and closes it
//   marks <path>    prints "mark <problem> | read again <yes|no>": the
//                   card's mark of the listed file and whether it is to be
//                   read again
//   open-every-dialog  triggers every command of the main window and of the
//                   windows they open; each dialog or box is shown, painted
//                   and cancelled ("dialog <class> <title>"), each window
//                   told ("window <title>"), then "walked <count>"; the
//                   descriptors taken are taken again before each command
//                   and given back at the end
//   quit            closes the main window
//
// What the user would see goes to the standard output, one event per line:
// "ready", "started <id>", "node <id> <caption>", "finished <id>",
// "notice <text>", "line <text>", "form-open", "form-closed", "box <text>"
// (then "box-detail <text>" when the box has an informative text),
// "output-window <text>", "link <state>", "server-problem <text>",
// "child <title> | <graph>", "made <graph>", "opened <graph>" (a graph is the
// sorted node captions and the custom node count),
// "prompt <title>", "error <text>". Message boxes and the parameters prompt
// are answered OK as soon as they are shown; with BRINDLEWICK_DRIVER_PICTURES
// set to a folder, the prompt's picture is saved there as prompt.png.
void installEditorTestDriver(MainWindow* window);
