#pragma once

namespace lumotest {

// Fills the process-wide table with the power-up kinds the lumo tests share,
// and nothing else:
//   remove_row   3 levels, prices 12, 20, 30, option count 1, 2, 3, filling
//                times 9000 6000 4000 / 7000 5000 / 3000
//   remove_col   2 levels, prices 10, 30, filling times 1000 / 2000
//   remove_color 1 level, price 0
//   remove_rb    2 levels, prices 50, 500, option count only at level 1 (3),
//                filling times 2000 / 1000
//   rnd_bombs    1 level, price 1000, option count 2, filling time 100
//   remove_block no levels
//   recolor      2 levels, prices 7, 8, filling times 5000 3000 / none
//   unbuyable_top 2 levels, prices 10 and -1 (out of range: unbuyable)
//   ""           1 level, price 1
void LoadPowerupKinds();

}  // namespace lumotest
