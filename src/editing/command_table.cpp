/*
 * Answers lookups on the command table: the row of a command, the keys that really reach it, and
 * the arrangement it stands for. CommandKeys gathers candidates from the row, then asks
 * CommandOfKey about each, so the keys listed agree with the keys obeyed.
 */
#include "editing/command_table.h"

#include "editing/key_rules.h"

namespace zel {

const CommandEntry& EntryOf(Command command) {
    for (const CommandEntry& entry : kCommands) {
        if (entry.command == command)
            return entry;
    }
    // Every command but None has its row; a table test holds that.
    Q_UNREACHABLE();
}

QList<QKeySequence> CommandKeys(const CommandEntry& entry) {
    QList<QKeySequence> keys;
    if (entry.standard != QKeySequence::UnknownKey)
        keys = QKeySequence::keyBindings(entry.standard);
    for (QKeyCombination own : entry.keys) {
        // Rows with fewer than four keys leave the other slots default-constructed; those are no
        // keys.
        if (own != QKeyCombination())
            keys.append(QKeySequence(own));
    }
    keys.removeIf([&entry](const QKeySequence& key) {
        // The count is tested first: a sequence of several strokes cannot be looked up as the
        // single key[0].
        return key.count() != 1 || CommandOfKey(entry.scope, key[0]) != entry.command;
    });
    return keys;
}

std::optional<Arrangement> ArrangementOf(Command command) {
    switch (command) {
    case Command::AlignLeft:
        return Arrangement::AlignLeft;
    case Command::AlignRight:
        return Arrangement::AlignRight;
    case Command::AlignTop:
        return Arrangement::AlignTop;
    case Command::AlignBottom:
        return Arrangement::AlignBottom;
    case Command::AlignHorizontalCentres:
        return Arrangement::AlignHorizontalCentres;
    case Command::AlignVerticalCentres:
        return Arrangement::AlignVerticalCentres;
    case Command::DistributeHorizontally:
        return Arrangement::DistributeHorizontally;
    case Command::DistributeVertically:
        return Arrangement::DistributeVertically;
    default:
        // Lets a caller test any command; a new arranging command needs its own case above, or it
        // ends here.
        return std::nullopt;
    }
}

} // namespace zel
