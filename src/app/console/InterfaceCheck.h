#pragma once
#include <string>
#include <vector>

#include "platform/render/Renderer.h"

// What a player would find wrong with the interface as it is drawn now, one line a fault:
//  - a shown control (button, slider, toggle, dropdown, touch control) that a pointer at its
//    centre would not reach, or whose rectangle lies partly off the screen;
//  - a text whose glyphs contrast with what is drawn behind them by less than 4.5:1 (3:1 for a
//    title of 32 px and more), measured on the frame; that cannot be seen at all; that is cut or
//    overflows its rectangle; or that is drawn below 18 px on a screen of 720 lines;
//  - a picture that shows a blank square (a white rectangle without a sprite);
//  - a control of the HUD drawn over an open panel or dialog.
// `withTexts` and `without` are captures of the current frame with and without the interface's
// texts; `texts` what the renderer made of each text.
std::vector<std::string> interfaceFaults(const engine::FramePixels& withTexts,
                                         const engine::FramePixels& without,
                                         const std::vector<engine::DrawnText>& texts);
