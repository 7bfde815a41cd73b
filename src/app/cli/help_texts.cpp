#include "app/cli/help_texts.h"

#include "link/destination_pages.h"

namespace zel {

namespace {

constexpr char kToolHelpStart[] = R"(Usage: zelpage COMMAND [ARGUMENTS]

Page files of the Zel instruments as text and pictures, and pages written into the
instrument, without the designer window.

Commands:
)";

constexpr char kToolHelpEnd[] = R"(
Options:
  -h, --help    show this help; after a command, the help of that command
  --version     show the version of zelpage

Exit status: 0 on success, 1 when the command failed or was refused, 2 when the
command line could not be understood.
Run "zelpage COMMAND --help" for the details of a command.
)";

constexpr char kCheckHelp[] = R"(Usage: zelpage check FILE.dat

Checks that FILE.dat is a sound page file: 4112 bytes, the 4096-byte page image
followed by its 16-byte digest. Prints "OK" and exits 0; otherwise reports
"Error on page file load. Page file corrupted" and why, and exits 1. Anything but a
regular file of 4112 bytes (a folder, a device, a named pipe, a larger file) is
refused without being read.
)";

constexpr char kDumpHelp[] = R"(Usage: zelpage dump FILE.dat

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
)";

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

constexpr char kExportHelp[] = R"(Usage: zelpage export IN OUT

Writes the picture of the page IN (a page file .dat or a page in JSON .json) as the
instrument shows it: 240 x 320 pixels, without the designer's selection marks. The
extension of OUT, .bmp or .png, decides the format.
)";

constexpr char kPortsHelp[] = R"(Usage: zelpage ports

Lists the candidate USB-serial devices, one path a line, in the order of the
designer's "Set COM" menu. They are searched under the folder named by DeviceFolder
in section [Application] of the designer's settings file (default /dev).
)";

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

constexpr char kUploadHelpEnd[] = R"(
Options:
  --page N       the destination page, 1 to 12 (no leading zero), of the page
                 before it
  --set FILE     a page set (see "zelpage sheet --help")
  --port PATH    the device of the instrument, or "auto" to search the USB-serial
                 devices; default: the port the designer saved, else auto

Prints the lines of the designer's log pane on standard output and, when standard
error is a terminal, a progress bar there. Ctrl-C (SIGINT) or SIGTERM stops the
upload within a second, whatever the device sends ("Operation aborted..." once
connected); the port is always closed. A reply may take 3 s of silence and 10 s in
all; a device that sends more than 1024 characters without a line end is passed over.
Exit status 0 when every page was written, 1 otherwise.
)";

constexpr char kSheetHelp[] = R"(Usage: zelpage sheet SET.zelset OUT

Draws the pages of a page set on one A4 sheet for the kneeboard: each assigned page
at twice its size with hard pixels, captioned with its destination page and file
name. The extension of OUT decides the format: .pdf, or .png (300 dots per inch).

A page set is a JSON file that assigns page files to destination pages 1 to 12, the
paths relative to the set file; other keys are kept for later releases:
  {"pages": {"1": "thermal.dat", "2": "glide.dat", "9": "compass.dat"}}
)";

} // namespace

QByteArray UploadHelp() {
    QByteArray text = kUploadHelpStart;
    for (const DestinationPage& page : DestinationPages) {
        text += "  " + QByteArray::number(page.number).rightJustified(2, ' ') + "  " +
                page.caption + '\n';
    }
    return text + kUploadHelpEnd;
}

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
