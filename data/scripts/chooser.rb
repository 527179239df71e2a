# The level chooser: the level map's stones in rows, every level open to the
# player played again as a replay of that level.
require('data/scripts/map.rb')

def chooser_play(index)
  return if index > map_newest
  context_set('custom_play', '1')
  seluser_set_option('last_level', index.to_s)
  call_functor('preload_game')
end
