#pragma once

// Layout is given in twips; 15 twips make one pixel at 96 dpi (Qt scales for high DPI).
constexpr int Px(int twips) { return (twips + 7) / 15; }
