// The pseudo-terminal instrument as a program of its own, for trying the designer by hand:
//
//   zel_instrument_sim_run [--line-speed] [--identify FAULT] [--write FAULT] LINK
//
// makes LINK a link to the instrument's terminal (point the DeviceFolder setting at its folder),
// answers until its standard input closes, then prints what each page of its memory holds.
// With --line-speed every character takes its time at 115200 baud, as on the cable. FAULT is
// silent, corrupt, flood or trickle: what the instrument does with an identification request
// (--identify) or from the first memory write on (--write).

#include "instrument_sim.h"

#include <QCryptographicHash>
#include <QFile>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

int main(int argc, char** argv) {
    zel::test::InstrumentConfig config;
    int next = 1;
    const std::map<std::string, zel::test::Fault> faults = {
        {"silent", zel::test::Fault::Silent},
        {"corrupt", zel::test::Fault::Corrupt},
        {"flood", zel::test::Fault::Flood},
        {"trickle", zel::test::Fault::Trickle},
    };
    for (; argc > next + 1; ++next) {
        const std::string option = argv[next];
        if (option == "--line-speed") {
            config.charMicros = 1e6 / 11520.0; // 10 bits per character
            config.replyDelayMs = 20;
        } else if ((option == "--identify" || option == "--write") && argc > next + 2 &&
                   faults.count(argv[next + 1]) != 0) {
            (option == "--identify" ? config.identifyFault : config.writeFault) =
                faults.at(argv[++next]);
        } else {
            break;
        }
    }
    if (argc != next + 1) {
        std::cerr << "usage: zel_instrument_sim_run [--line-speed] [--identify FAULT] "
                     "[--write FAULT] LINK\n";
        return 2;
    }
    const QString link = QString::fromLocal8Bit(argv[next]);
    zel::test::InstrumentSim sim(config);
    QFile::remove(link);
    if (sim.DevicePath().isEmpty() || !QFile::link(sim.DevicePath(), link)) {
        std::cerr << "no pseudo-terminal or no link at " << argv[next] << "\n";
        return 1;
    }
    std::cout << "instrument on " << sim.DevicePath().toStdString() << " as " << argv[next]
              << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
    QFile::remove(link);
    std::cout << "memory-write sentences: " << sim.MemoryWrites() << "\n";
    for (int id = 0; id < 256; ++id) {
        const QByteArray bytes = sim.Memory(id);
        if (!bytes.isEmpty())
            std::cout << "page ID " << id << ": " << bytes.size() << " bytes, MD5 "
                      << QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().data()
                      << "\n";
    }
    return 0;
}
