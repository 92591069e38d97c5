// libFuzzer target: any bytes as a campsite file opened the way the window
// opens one (named by its rule, labels sized to their captions). Built by the
// FUZZ=ON tree, run by tools/fuzz.sh.
#include "tests/fuzz/campsitefilecheck.h"
#include "tests/fuzz/qtfuzzsetup.h"

#include <QCoreApplication>
#include <QDir>

#include <cstddef>
#include <cstdint>

namespace {
QString inputPath;
}

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    startFuzzApplication((*argv)[0]);
    inputPath = QDir::temp().filePath(
        QStringLiteral("fuzz_campsitefile.%1.gnd").arg(QCoreApplication::applicationPid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CampsiteFileCheck::check(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)),
                             inputPath);
    return 0;
}
