/*
 * Collects the options into one `SheetOptions` and builds the sheet from them only when the
 * command line has been read. The first free word names the output, and the others are added as
 * items in the order given.
 */
#include "ContactSheet.h"
#include "app/CommandLine.h"
#include "engine/assets/FieldReader.h"

int main(int count, char** arguments) {
    SheetOptions options;
    CommandLine line("kestova-sheet [options] OUT.png ITEM...",
                     "Draws a contact sheet. An item is Template[+Template...][:State][@seconds,seconds...],\n"
                     "or a folder of sprites that ends in a slash.");
    line.Add("--cell WxH", "pixels of one picture", [&](auto& value) { options.cell = CommandLine::ParseSize(value); });
    line.Add("--columns N", "pictures in a row",
             [&](auto& value) { options.columns = std::max(1, Parse<int>(value)); });
    line.Add("--view \"X Y H\"", "the camera's centre and half-height", [&](auto& value) {
        ParseField({value, {}}, options.view);
    });
    line.Add("--canvas WxH", "show templates on a canvas",
             [&](auto& value) { options.canvas = CommandLine::ParseSize(value); });
    line.Add("--background COLOUR", "as in a template", [&](auto& value) {
        ParseField({value, {}}, options.background);
    });
    line.Add("--silhouette", "draw everything in the court black", [&](auto&) { options.isSilhouette = true; });

    return line.Run(count, arguments, [&](const std::vector<std::string>& words) {
        // One word is the output file and at least one more must be an item, because a sheet
        // without pictures has no cell size.
        if (words.size() < 2) Fail("give a file to write and something to show (try --help)");
        ContactSheet sheet(options);
        for (size_t index = 1; index < words.size(); ++index) sheet.Add(words[index]);
        sheet.Save(words.front());
    });
}
