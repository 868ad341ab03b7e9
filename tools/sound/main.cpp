/*
 * Turns a recipe file into a WAV file by reading, mixing and writing in turn; a standard exception
 * from any stage is printed to stderr and ends in a failing exit status.
 */
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "Mixdown.h"
#include "Recipe.h"
#include "Wav.h"

int main(int count, char** arguments) {
    if (count != 3) {
        const bool wantsHelp = count == 2 && std::string_view(arguments[1]) == "--help";
        fmt::print(wantsHelp ? stdout : stderr, "usage: kestova-sound RECIPE OUT.wav (see docs/content.md)\n");
        return wantsHelp ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    try {
        const Synth::Signal sound = Synth::Mixdown(Synth::ReadRecipe(arguments[1]));
        // Thrown before WriteWav is called, so a silent recipe leaves an existing output file
        // untouched.
        if (sound.empty()) throw std::runtime_error(fmt::format("{}: the sound is silent", arguments[1]));
        Synth::WriteWav(arguments[2], sound);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return EXIT_FAILURE;
    }
}
