// libFuzzer target: any bytes as the campsite block on the system clipboard,
// pasted into the layout area. Built by the FUZZ=ON tree, run by tools/fuzz.sh.
#include "tests/fuzz/campsiteclipboardcheck.h"
#include "tests/fuzz/qtfuzzsetup.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    startFuzzApplication((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CampsiteClipboardCheck::check(
        QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
