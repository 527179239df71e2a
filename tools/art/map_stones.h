#pragma once

namespace art {

struct MapStone {
    float x, y;
};

// Where the level map's 24 stepping stones lie on map_background.png, level
// 1 first: six each through Morning Pond (lower left), Garden Paths (lower
// right), Lantern Hall (upper right) and Starfall Summit (upper left). The
// art tool draws the path through them; the screens put level markers on them.
inline constexpr MapStone kMapStones[24] = {
    {60, 520},  {118, 490}, {178, 515}, {238, 540}, {298, 510}, {352, 480},
    {440, 500}, {500, 530}, {562, 505}, {622, 478}, {682, 505}, {740, 470},
    {735, 235}, {690, 180}, {630, 200}, {570, 170}, {510, 140}, {450, 165},
    {370, 150}, {312, 118}, {254, 140}, {196, 112}, {140, 88},  {88, 70},
};

}  // namespace art
