#!/usr/bin/env python3
"""Checks that the editor makes its file dialogs and runs its dialogs'
own loops in one place, ModalDialogRunner (model/editors), which frees the
program's reserve of descriptors for what the toolkit makes when a dialog
opens (a file dialog's threads and folder watch) and refuses a file dialog
in words when even the reserve is gone.

    scripts/check-dialog-openings.py <objects file>

The objects file is the one the interrupted_waits check reads. An object
that makes a file dialog (its constructor or one of its static choosers),
or calls a static chooser of the input or colour dialogs or a static
message box, is either the runner's or one of the objects named below. What the objects call is read
from their symbol tables (nm).

What this cannot see: QDialog::exec or open called elsewhere (they are
virtual: every dialog class's table names them, so a call cannot be told
from the table), and a window shown with QWidget::show; neither makes a
file dialog.

Prints each object that opens a dialog outside the runner, and fails;
prints one line and succeeds when there is none.
"""
import re
import sys

# The shared module leaves no compiled copy in the source tree.
sys.dont_write_bytecode = True
from program_objects import run_check  # noqa: E402

OPENINGS = re.compile(
    r"^(_ZN11QFileDialogC[12]E"
    r"|_ZN11QFileDialog\d+get"
    r"|_ZN12QInputDialog\d+get"
    r"|_ZN12QColorDialog8getColorE"
    r"|_ZN11QMessageBox(11information|7warning|8critical|8question|5about|7aboutQt)E)")

# The runner itself.
RUNNER = "ModalDialogRunner.cpp.o"

# Objects that open a dialog themselves, with why that is sound.
LOOKED_AT = {
    # Libraries below the runner: a colour dialog makes no thread and no
    # descriptor when it opens (and its paints take none).
    "ColorSelectorWidget.cpp.o": "the colour dialog of a colour row",
    "CommentEditToolbar.cpp.o": "the colour dialog of a comment's toolbar",
}


def look(where, member, names):
    openings = sorted(name for name in names if OPENINGS.match(name))
    if not openings:
        return None
    if member == RUNNER or member in LOOKED_AT:
        return ""
    return f"{where} opens a dialog outside ModalDialogRunner: {', '.join(openings)}"


# What the check prints.
FAILED = "check-dialog-openings: {count} objects open dialogs outside the runner"
PASSED = "check-dialog-openings: {counted} objects open dialogs, each the runner or looked at"
EMPTY = "check-dialog-openings: no object opens a dialog: the objects file is not the editor's"


def main():
    return run_check(sys.argv, __doc__, look, FAILED, PASSED, EMPTY)


if __name__ == "__main__":
    sys.exit(main())
