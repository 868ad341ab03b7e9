/*
 * Poses one subject at a time before an offscreen window and joins the pictures into a single PNG.
 * `Add` takes an item apart and passes it to `AddSprites` or `AddTemplates`, which put the subject
 * on the canvas or in the court and end in `Capture`. That stores a bitmap in `cells` and clears
 * both stages for the next subject. Pictures keep the order in which they were added, and `Save`
 * needs at least one, since it takes the cell size from the first.
 */
#include "ContactSheet.h"

#include "app/GameTypes.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Xml.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr float FrameSeconds = 0.01f;

constexpr std::string_view Caption = R"(
    <Node>
      <Canvas/>
      <Node anchor="stretch-bottom" at="0 10" size="0 20"><Text size="14" outline="2"/></Node>
    </Node>)";

Ref<Node> FitCanvas(const Ref<Node>& node, Vector2 size) {
    // Inactive while the reference size is set, so that the canvas becomes active with the size
    // already in place.
    node->SetActive(false);
    node->GetOrAddComponent<Canvas>()->reference = size;
    node->SetActive(true);
    return node;
}

}  // namespace

ContactSheet::ContactSheet(const SheetOptions& options)
    : options(options), runtime({.seed = 1, .screenSize = options.cell}), window({.isOffscreen = true}) {
    AddGameTypes();
    const Ref<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->GetNode().SetPosition({options.view.x, options.view.y, 0});
    camera->halfHeight = options.view.z;
    camera->background = options.background;
    court = Node::Create("Court");
    // Sprites are always shown on this canvas, so it exists even when no size was asked for and
    // then has the size of a cell.
    canvas = FitCanvas(Node::Create("Canvas"), options.canvas.value_or(options.cell));
    caption = FitCanvas(Template::Parse(Caption, "Caption")->Instantiate(), options.cell);
}

void ContactSheet::Add(const std::string& item) {
    if (item.ends_with('/')) return AddSprites(item);
    // "Hero:Walk@0,0.5" becomes the template "Hero", the state "Walk" and two pictures, each of a
    // newly made subject. Without "@" there is one picture at 0 seconds.
    const std::vector<std::string> timed = Split(item, '@');
    const std::vector<std::string> posed = Split(timed[0], ':');
    for (const std::string& seconds : Split(timed.size() > 1 ? timed[1] : "0", ',')) {
        AddTemplates(posed[0], posed.size() > 1 ? posed[1] : "", Parse<float>(seconds));
    }
}

void ContactSheet::AddSprites(const std::string& folder) {
    const std::vector<std::string> paths = Content::List(folder, Sprite::Extension, true);
    if (paths.empty()) Fail("there are no sprites in {}", folder);
    for (const std::string& path : paths) {
        const Ref<Image> image = Node::Create("Sprite", canvas)->AddComponent<Image>();
        image->sprite = Content::Load<Sprite>(path);
        image->fit = ImageFit::Fit;
        // Sprites are never enlarged. On a canvas of 240 by 240 the limit is 192 a side, so one of
        // 300 by 100 gets a node of 192 by 100.
        image->GetNode().SetSize(glm::min(image->sprite->Size(), canvas->Size() * 0.8f));
        Capture(image->sprite->name);
    }
}

void ContactSheet::AddTemplates(const std::string& references, const std::string& state, float seconds) {
    // Ends up as the last template of the list. Only its animators are given the state, and its
    // name is the label when there is no state; those before it are just shown along with it.
    Ref<Node> subject;
    for (const std::string& reference : Split(references, '+')) {
        const Asset<Template> model = assets.Load<Template>(Content::Resolve(reference, Template::Extension, {}));
        if (!model) Fail("cannot show {}", reference);
        subject = model->Instantiate(options.canvas ? canvas : court);
    }
    for (const Ref<Animator>& animator : subject->GetComponentsInChildren<Animator>()) {
        if (animator->HasState(state)) animator->Play(state, 0.0f);
        // Keeps a walk from falling back to standing.
        animator->SetBool(state, true);
    }
    const std::string label = fmt::format("{} {}", state.empty() ? subject->Name() : state, seconds);
    // At 0 seconds the loop below does not run, and this is the only step the subject gets before
    // its picture.
    runtime.Step(0);
    // Rounded, because the division can land just below a whole number. 0.25 seconds make 25
    // steps, and 0.004 make none.
    for (long left = std::lround(seconds / FrameSeconds); left > 0; --left) runtime.Step(FrameSeconds);
    Capture(label);
}

void ContactSheet::Capture(const std::string& label) {
    if (options.isSilhouette) {
        // Only the court is blackened. Each part keeps its alpha, so what was transparent stays
        // so.
        for (const Ref<Drawable>& part : court->GetComponentsInChildren<Drawable>())
            part->color = Black.WithAlpha(part->color.a);
    }
    caption->GetComponentInChildren<Text>()->SetText(label);
    DrawList picture;
    picture.Build();
    cells.push_back(window.Capture(picture));
    // The caption is a node of its own outside both stages, so it outlasts this and is reused.
    for (const Ref<Node>& stage : {court, canvas}) {
        for (const Ref<Node>& node : stage->Children()) node->DestroyNow();
    }
}

void ContactSheet::Save(const std::string& file) const {
    const int count = static_cast<int>(cells.size());
    const int columns = std::min(options.columns, count);
    const int width = cells.front().width, height = cells.front().height;
    // The rows are rounded up: 10 pictures in 8 columns need 2.
    Bitmap sheet{columns * width, (count + columns - 1) / columns * height};
    // Filled with 255, which leaves the unused cells of the last row white and opaque.
    sheet.pixels.resize(static_cast<size_t>(sheet.width) * sheet.height * 4, 255);
    for (int index = 0; index < count; ++index) {
        for (int y = 0; y < height; ++y) {
            // Every bitmap must be as large as the first. With 8 columns and cells of 240 by 240,
            // picture 9 goes to column 1 of row 1, at 240, 240.
            std::copy_n(cells[index].At(0, y), width * 4,
                        sheet.At(index % columns * width, index / columns * height + y));
        }
    }
    sheet.SavePng(file);
}
