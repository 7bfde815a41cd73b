/*
 * Holds zelpage's help as fixed text and hands it out as QByteArray. Most functions copy one
 * constant unchanged; ToolHelp sets the caller's command list between two constants, and
 * UploadHelp does the same with lines made from DestinationPages. The constants are raw string
 * literals, so quotes and line breaks print as typed, and a closing parenthesis directly followed
 * by a double quote would end the literal early. Nothing ties the numbers and messages in the
 * prose to the code, so a change of behaviour needs its text changed by hand.
 */
#include "app/cli/help_texts.h"

#include "link/destination_pages.h"

namespace zel {

namespace {

// Ends right after the "Commands:" line, so the list that ToolHelp appends begins on a line of its
// own.
constexpr char kToolHelpStart[] = R"(Usage: zelpage COMMAND [ARGUMENTS]

Page files and page sets of the Zel instruments as text and pictures, and pages
written into the instrument, without the designer window.

Commands:
)";

// The line break straight after the opening parenthesis makes the empty line between the command
// list and "Options:". The exit statuses stand here as digits, while handlers return kExitOk,
// kExitFailure and kExitUsage, so the two have to agree.
constexpr char kToolHelpEnd[] = R"(
Options:
  -h, --help    show this help; after a command, the help of that command
  --version     show the version of zelpage

Wherever a command names a file, "-" stands for standard input or standard output:
  zelpage dump a.dat | jq ... | zelpage build - b.dat
  zelpage export a.dat - > a.png
Standard input is read within the bounds of the file it stands for, and at most
once per command. Named paths must be regular files: a named pipe or a device is
refused.

Exit status: 0 on success, 1 when the command failed or was refused, 2 when the
command line could not be understood.
Run "zelpage COMMAND --help" for the details of a command.
)";

// The size 4112 is 4096 + 16, and the build help repeats it, so a new file layout touches both
// texts. For a set, the "OK" promised here is the line CheckSet prints.
constexpr char kCheckHelp[] = R"(Usage: zelpage check FILE.dat
       zelpage check SET.zelset

Checks that FILE.dat is a sound page file: 4112 bytes, the 4096-byte page image
followed by its 16-byte digest. Prints "OK" and exits 0; otherwise reports
"Error on page file load. Page file corrupted" and why, and exits 1. Anything but a
regular file of 4112 bytes (a folder, a device, a named pipe, a larger file) is
refused without being read.

A name ending in .zelset is a page set: it is read as the designer opens it, every
page built under the designer's rules, and "OK" means it opens whole; otherwise the
refusal names the destination page and why. From standard input ("-"), JSON is
taken for a page set and anything else for a page file.
)";

// Page files and sets share this text, but their rules differ: a page file with odd values is
// still printed, with warnings, while a refused set makes DumpSet fail before it prints. The
// element options are left to the build help, which therefore has to serve both commands.
constexpr char kDumpHelp[] = R"(Usage: zelpage dump FILE.dat
       zelpage dump SET.zelset

Checks FILE.dat, decodes it as the designer opens it and prints the page as JSON on
standard output, {"elements": [ELEMENT, ...]}: the fields in kind order, then the
free text labels. Every element has all its options spelled out (see "zelpage build
--help"), and also "name", "caption", "width", "height" and "attributes", which build
ignores (except the size of the map and the thermal assistant).
"zelpage build" turns the output of every page the designer makes back into the same
page file. A page from a damaged or foreign file is still shown as the designer opens it (an
option without a word shows as its number), with a warning on standard error for
every value changed while reading it (brought within its limits, defaulted, cut or
skipped, naming the element and both values), for every element that build would
refuse or make differently, and for what the designer reports while opening it (a
record without definition, a label without text). Without a warning, build gives
back FILE.dat byte for byte.
Exits 1 only when FILE.dat is no sound page file.

A page set (a name ending in .zelset; JSON on standard input) is printed as the
designer saves it: "format": 2 and every page kept inside, each as dump prints a page
file. A set of a release before 1.3.0, which names page files, is printed in this
form too: "zelpage dump old.zelset > new.zelset" turns it into one file.
Exits 1 when the set is refused.
)";

// In the example, on a page of 240 x 320, left 225 leaves 15 columns, which a graphic field may
// overrun, and top 300 leaves 20 rows, which the label must fit because a label has to lie wholly
// on the page. Changed sample values have to keep within these rules, or the example would be
// refused.
constexpr char kBuildHelp[] = R"(Usage: zelpage build FILE.json OUT.dat

Builds a page from JSON under every rule of the designer and writes the 4112-byte
page file OUT.dat. When an element is refused nothing is written. OUT.dat must end
in .dat and must not be FILE.json itself (nor a link to it).

Page JSON: {"elements": [ELEMENT, ...]}, in stacking order (bottom first). Fields are
named AF01, AF02, ... and free text labels AT01, AT02, ... in this order.
  data field       "kind", "left", "top", and optionally
                   "size": "normal" | "48px" | "72px", "reverse": true | false,
                   "border": "none" | "squared" | "rounded",
                   "label": "none" | "left" | "top".
                   An option left out takes the kind's default; border "none"
                   turns the label and reverse off. An option the designer does
                   not offer for the kind may only be given at the kind's own
                   value (or "none" and false for label and reverse).
  graphic field    "kind", optionally "variant": 0 | 1, "left", "top"; "width" and
                   "height" for the map (15) and the thermal assistant (60, square).
                   A fixed position of the field wins over a given one. A graphic
                   field may reach past the right or bottom edge, as a drop leaves
                   it; a map or thermal assistant ending exactly at the right or
                   bottom edge may be cut there below its minimum or out of square.
  free text label  "text" (at most 20 bytes, no control characters), optionally
                   "textSize": 0 | 1 | 2 and "colour": "black" | "grey", "left", "top".
Positions are pixels of the 240 x 320 page, from its top left corner.

Refused with exit status 1, naming the element: too many fields or labels, a second
field of one kind, an unknown kind or variant, an option the kind does not allow, a
text too long or too wide or with control characters, a size out of bounds, a data
field or label not wholly on the page, a graphic field whose corner is off the page.
FILE.json may hold at most 1 MiB.

Example:
  {"elements": [{"kind": 26, "left": 10, "top": 10, "size": "48px"},
                {"kind": 10, "variant": 1, "left": 225, "top": 5},
                {"text": "Hello", "colour": "grey", "left": 0, "top": 300}]}
)";

// The format is settled in three steps: --format first, then the extension of OUT, then PNG for
// standard output, which has no extension to go by. The sheet help follows the same order but ends
// in PDF.
constexpr char kExportHelp[] = R"(Usage: zelpage export IN OUT [--format png|bmp]

Writes the picture of the page IN (a page file .dat or a page in JSON .json) as the
instrument shows it: 240 x 320 pixels, without the designer's selection marks.
--format decides the format; without it the extension of OUT, .bmp or .png, does,
and a picture on standard output ("-") is PNG.
)";

constexpr char kPortsHelp[] = R"(Usage: zelpage ports

Lists the candidate USB-serial devices, one path a line, in the order of the
designer's "Set COM" menu. They are searched under the folder named by DeviceFolder
in section [Application] of the designer's settings file (default /dev).
)";

// Stops after the "Destination pages:" heading because UploadHelp writes the rows below it from
// the table.
constexpr char kUploadHelpStart[] =
    R"(Usage: zelpage upload IN --page N [IN --page N ...] [--port PATH]
       zelpage upload --set SET.zelset [--port PATH]

Writes the page IN (a page file .dat or a page in JSON .json) into destination page
N of the instrument. Several pages, each followed by its --page, or the pages of a
page set, are written in one connection in destination order: the instrument is
searched and identified once, a line names each page before its write, and the last
line tells which pages were written, which failed and which were not tried. Every
page is read and checked first; one that fails is named and nothing is sent.

Destination pages:
)";

// Opens with a line break for the empty line after the destination rows. The range 1 to 12 is
// typed here although the rows come from DestinationPages, so a table of another length needs this
// line edited.
constexpr char kUploadHelpEnd[] = R"(
Options:
  --page N       the destination page, 1 to 12 (no leading zero), of the page
                 before it
  --set FILE     a page set (see "zelpage sheet --help"); "-": standard input
  --port PATH    the device of the instrument, or "auto" to search the USB-serial
                 devices; default: the port the designer saved, else auto

Prints the lines of the designer's log pane on standard output and, when standard
error is a terminal, a progress bar there. Ctrl-C (SIGINT) or SIGTERM stops the
upload within a second, whatever the device sends ("Operation aborted..." once
connected); the port is always closed. A reply may take 3 s of silence and 10 s in
all; a device that sends more than 1024 characters without a line end is passed over.
Exit status 0 when every page was written, 1 otherwise.
)";

// The upload and set help send the reader here for the page set format, so its description has to
// stay in this text.
constexpr char kSheetHelp[] = R"(Usage: zelpage sheet SET.zelset OUT [--format pdf|png]

Draws the pages of a page set on one A4 sheet for the kneeboard: each assigned page
at twice its size with hard pixels, captioned with its destination page and the
file it was read from. --format decides the format, .pdf or .png (300 dots per
inch); without it the extension of OUT does, and a sheet on standard output ("-")
is PDF.

A page set is a JSON file that holds the pages of destination pages 1 to 12, each as
"zelpage dump" prints it; other keys are kept for later releases:
  {"format": 2, "pages": {"1": {"elements": [...]}, "9": {"elements": [...]}}}
A set of a release before 1.3.0 names page files (.dat or .json) instead, relative
to the set file, and is still read: {"pages": {"1": "thermal.dat", "9": "c.json"}}
)";

// The sample names follow SplitFileName: number 1 padded to 01, then the caption's words in lower
// case joined by hyphens. A changed caption or naming rule needs them changed too.
constexpr char kSetHelp[] = R"(Usage: zelpage set make OUT.zelset N=PAGE [N=PAGE ...]
       zelpage set split SET.zelset FOLDER

make: writes the page set OUT.zelset holding each PAGE (a page file .dat or a page
in JSON .json) on destination page N, 1 to 12 (no leading zero), each N once. Every
page is read and checked first (as the designer opens it; a page that build would
not give back is refused); when one is refused nothing is written.
  zelpage set make club.zelset 1=thermal.dat 2=glide.json 9=compass.dat

split: writes each page of SET.zelset as a page file in FOLDER (made when missing),
named by its destination page: the two-digit number and the destination's caption,
"01-tarvex-flight-thermal.dat" ... "12-map.dat". Each file is written whole or not
at all, over a regular file only; its path is printed when written.

A page set is described under "zelpage sheet --help"; check and dump take one too.
)";

} // namespace

QByteArray SetHelp() {
    return kSetHelp;
}

// Built on each call from DestinationPages, so the listed numbers and captions are those of the
// table.
QByteArray UploadHelp() {
    QByteArray text = kUploadHelpStart;
    for (const DestinationPage& page : DestinationPages) {
        // Padding to two characters lines the captions up: page 9 gives " 9" and page 12 gives
        // "12".
        text += "  " + QByteArray::number(page.number).rightJustified(2, ' ') + "  " +
                page.caption + '\n';
    }
    return text + kUploadHelpEnd;
}

// commandList must end in a line break; without it the empty line before "Options:" would be lost.
QByteArray ToolHelp(const QByteArray& commandList) {
    return kToolHelpStart + commandList + kToolHelpEnd;
}

QByteArray CheckHelp() {
    return kCheckHelp;
}

QByteArray DumpHelp() {
    return kDumpHelp;
}

QByteArray BuildHelp() {
    return kBuildHelp;
}

QByteArray ExportHelp() {
    return kExportHelp;
}

QByteArray PortsHelp() {
    return kPortsHelp;
}

QByteArray SheetHelp() {
    return kSheetHelp;
}

} // namespace zel
