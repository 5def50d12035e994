/*
 * Shows a Dear ImGui window over the finished frame with timings, draw counts, the object tree and
 * the chosen object's details. processEvent() gathers pointer state and feeds the widgets between
 * frames; draw() then builds the whole window anew and renders it at once. A click in drawTree()
 * sets the selection that drawSelected() reads later in the same frame. Frame times and pointer
 * state are gathered even while the window is hidden, so they are current when it appears.
 */
#include "platform/render/gl/DevOverlay.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

DevOverlay::DevOverlay(GlWindow& window) : window_(window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // With no ini file ImGui neither loads nor saves the window's layout, so the FirstUseEver
    // position and size in draw() apply at each start.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window.sdlWindow(), window.glContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

// The backends shut down before the context, because their shutdown still works on the context's
// IO data. The GL context must still exist here.
DevOverlay::~DevOverlay() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DevOverlay::processEvent(const SDL_Event& event) {
    const bool mouse = event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
                       event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEWHEEL;
    // Tracked before the visibility test, so a pointer that moved or a button released while the
    // overlay was hidden is not remembered wrongly.
    if (event.type == SDL_MOUSEMOTION) {
        pointerKnown_ = true;
        pointerX_ = static_cast<float>(event.motion.x), pointerY_ = static_cast<float>(event.motion.y);
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        pointerKnown_ = true;
        pointerX_ = static_cast<float>(event.button.x), pointerY_ = static_cast<float>(event.button.y);
        // ImGui counts left, right, middle as 0, 1, 2, while SDL numbers them left 1, middle 2,
        // right 3. Other buttons give -1 and are not tracked, which keeps the index within
        // buttonsHeld_.
        const int index = event.button.button == SDL_BUTTON_LEFT    ? 0
                          : event.button.button == SDL_BUTTON_RIGHT ? 1
                          : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                     : -1;
        if (index >= 0) buttonsHeld_[index] = event.type == SDL_MOUSEBUTTONDOWN;
    }
    if (!visible_) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    // Over the overlay's window (as the last drawn frame placed it) the mouse is the overlay's.
    return mouse && ImGui::GetIO().WantCaptureMouse;
}

// Draws one row and, when it is open, calls itself for the children. The object's address serves
// as the row's ImGui id, so two objects with the same name open and close separately.
void DevOverlay::drawTree(GameObject& object) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.transform().childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected_.get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
    std::string label = object.name();
    if (!object.activeSelf()) label += "  (inactive)";
    if (!object.components().empty()) {
        label += "  [";
        bool first = true;
        for (const auto& c : object.components()) {
            label += (first ? "" : " ") + c->typeName();
            first = false;
        }
        label += "]";
    }
    // The grey is pushed for this row alone and popped before the children are drawn. The test
    // gives the same result both times, so pushes and pops stay balanced.
    if (!object.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.6f, 0.6f, 0.6f, 1));
    bool open = ImGui::TreeNodeEx(static_cast<void*>(&object), flags, "%s", label.c_str());
    if (!object.activeInHierarchy()) ImGui::PopStyleColor();
    // A click on the arrow opens or closes the row without changing the selection.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_ = &object;
    // TreePop belongs only to a row that TreeNodeEx reported open; popping a closed one would
    // unbalance ImGui's id stack.
    if (open) {
        for (int i = 0; i < object.transform().childCount(); ++i)
            if (Transform* child = object.transform().getChild(i)) drawTree(*child->gameObject());
        ImGui::TreePop();
    }
}

void DevOverlay::drawSelected() {
    GameObject* g = selected_.get();
    if (!g) {
        ImGui::TextUnformatted("Click an object in the tree.");
        return;
    }
    Transform& t = g->transform();
    Vector3 p = t.position(), s = t.lossyScale();
    ImGui::Text("%s   tag %s   layer %d", g->name().c_str(), g->tag().c_str(), g->layer());
    ImGui::Text("active self %d, in hierarchy %d", g->activeSelf(), g->activeInHierarchy());
    ImGui::Text("position %.2f %.2f %.2f   scale %.2f %.2f %.2f", p.x, p.y, p.z, s.x, s.y, s.z);
    for (const auto& c : g->components()) {
        ImGui::Separator();
        ImGui::Text("%s%s", c->typeName().c_str(), c->enabled() ? "" : "  (disabled)");
        if (auto* r = dynamic_cast<RectTransform*>(c.get())) {
            Rect rect = r->rect();
            ImGui::Text("  anchored %.1f %.1f  size %.1f x %.1f", r->anchoredPosition().x,
                        r->anchoredPosition().y, rect.width, rect.height);
        }
        if (auto* text = dynamic_cast<Text*>(c.get()))
            ImGui::TextWrapped("  \"%s\"  size %d", text->text.c_str(), text->fontSize);
        if (auto* image = dynamic_cast<Image*>(c.get()))
            ImGui::Text("  colour %.2f %.2f %.2f %.2f  fill %.2f  sprite %s", image->color.r, image->color.g,
                        image->color.b, image->color.a, image->fillAmount(), image->spriteName().c_str());
        for (const std::string& op : c->operationNames()) ImGui::BulletText("operation %s", op.c_str());
    }
}

void DevOverlay::draw(const FrameStats& stats, double frameMilliseconds) {
    if (Input::getKeyDown(KeyCode::F1)) visible_ = !visible_;
    // Overwrites the oldest entry once the ring is full: after slot 119 the next time goes to slot
    // 0, and timesHeld_ stays at 120.
    frameTimes_[nextTime_] = static_cast<float>(frameMilliseconds);
    nextTime_ = (nextTime_ + 1) % kTimesKept;
    timesHeld_ = std::min(timesHeld_ + 1, kTimesKept);
    if (!visible_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // These values are set after the SDL backend's NewFrame, which writes the same fields, and
    // before ImGui::NewFrame, which reads them.
    io.DisplaySize = ImVec2(static_cast<float>(window_.width()), static_cast<float>(window_.height()));
    if (pointerKnown_) {
        io.MousePos = ImVec2(pointerX_, pointerY_);
        // Combined with the backend's value rather than replacing it, so a press it noted still
        // counts when the release has already arrived in the same frame.
        for (int i = 0; i < 3; ++i) io.MouseDown[i] = io.MouseDown[i] || buttonsHeld_[i];
    }
    ImGui::NewFrame();

    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(460, 640), ImGuiCond_FirstUseEver);
    ImGui::Begin("Castaway (F1)");
    std::vector<float> times;
    // Unrolls the ring, oldest first: with 3 times held and nextTime_ at 3 it starts at slot 0;
    // when full with nextTime_ at 5 it starts at slot 5. Adding kTimesKept before subtracting
    // keeps the unsigned sum from wrapping below zero.
    for (size_t i = 0; i < timesHeld_; ++i)
        times.push_back(frameTimes_[(nextTime_ + kTimesKept - timesHeld_ + i) % kTimesKept]);
    float worst = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    ImGui::Text("frame %.2f ms (worst of the last %zu: %.2f)", frameMilliseconds, times.size(), worst);
    ImGui::PlotLines("##frames", times.data(), static_cast<int>(times.size()), 0, nullptr, 0, 40,
                     ImVec2(0, 40));
    ImGui::Text("draw calls %d   triangles %d   instances %d", stats.drawCalls, stats.triangles,
                stats.instances);
    ImGui::Text("culled %d   interface quads %d   post passes %d   cpu %.2f ms", stats.culledObjects,
                stats.uiQuads, stats.postPasses, stats.cpuMilliseconds);
    if (ImGui::CollapsingHeader("Scene", ImGuiTreeNodeFlags_DefaultOpen)) {
        ImGui::BeginChild("tree", ImVec2(0, 300), true);
        GameObject::forEachRoot([this](GameObject& root) {
            drawTree(root);
            return true;
        });
        // EndChild, like End below, must be called whatever its Begin returned, so neither result
        // is tested.
        ImGui::EndChild();
    }
    if (ImGui::CollapsingHeader("Selected", ImGuiTreeNodeFlags_DefaultOpen)) drawSelected();
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
