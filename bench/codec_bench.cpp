// Opens a list file through the list codec and saves it again in the format it was read with, as
// the window's Open and Save do, for bench/codec.sh to time and measure as a whole process.
#include "engine/ListCodec.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: codec_bench LIST OUT\n");
        return 2;
    }
    try {
        const verzano::DecodedList list = verzano::ReadList(argv[1]);
        verzano::SaveList(argv[2], list.lines, list.lines.EndsWithBreak(), list.format);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "codec_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
