// The check of the sounds the player adds, which reads bytes from anywhere: any bytes are read
// without a fault, and the check of a file, which reads the heads of its chunks alone, finds what
// the check of its bytes in memory finds.
#include "fuzz_support.h"
#include "platform/wave_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);
    if (WaveSoundWhole(bytes) != WaveFileWhole(fuzz::InScratchFile(bytes)))
        fuzz::Fail("a sound's file and its bytes are found two ways");
    return 0;
}
