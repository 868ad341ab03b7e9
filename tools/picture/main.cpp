// Writes a drawing again in the form that the game reads fastest: rows that are not filtered, deflated at the fastest
// level. Such a picture loads in about half the time, and is hardly larger.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <png.h>

namespace {

constexpr int FastestLevel = 1;

struct Picture {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    std::vector<png_byte> pixels;
};

bool Read(const char* file, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file)) return false;
    // Set between the two reading steps, so that libpng converts whatever the file holds to four
    // bytes a pixel. The buffer's size below depends on this format.
    image.format = PNG_FORMAT_RGBA;
    picture = {image.width, image.height, std::vector<png_byte>(PNG_IMAGE_SIZE(image))};
    // A row stride of 0 means rows packed without gaps, which Write relies on.
    const bool isRead = png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return isRead;
}

bool Write(const char* file, const Picture& picture) {
    const std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file, "wb"), std::fclose);
    if (!out) return false;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    // When a later libpng call fails, it jumps back to here and the branch cleans up. Without a
    // writer info is null too, so the jump buffer of a null writer is never touched. The file is
    // closed by its owner on each way out.
    if (!info || setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        return false;
    }
    png_init_io(writer, out.get());
    png_set_IHDR(writer, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(writer, FastestLevel);
    png_write_info(writer, info);
    for (png_uint_32 row = 0; row < picture.height; ++row) {
        // Row 2 of a picture 100 wide starts at byte 800. The cast comes first, so that the
        // product is not cut to 32 bits.
        png_write_row(writer, &picture.pixels[static_cast<size_t>(row) * picture.width * 4]);
    }
    png_write_end(writer, info);
    png_destroy_write_struct(&writer, &info);
    return true;
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 3) {
        const bool wantsHelp = count == 2 && std::string_view(arguments[1]) == "--help";
        fmt::print(wantsHelp ? stdout : stderr, "usage: kestova-picture IN.png OUT.png\n");
        return wantsHelp ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    Picture picture;
    if (!Read(arguments[1], picture)) {
        fmt::print(stderr, "{}: not a picture that can be read\n", arguments[1]);
        return EXIT_FAILURE;
    }
    // The input has been read completely before the output is opened, so both names may be the
    // same file.
    if (!Write(arguments[2], picture)) {
        fmt::print(stderr, "{}: cannot be written\n", arguments[2]);
        return EXIT_FAILURE;
    }
}
