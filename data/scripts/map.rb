# The level map. The player's "max_level" is the newest level open to them:
# the levels before it are won, those after it locked. Starting a level tells
# the play screen which one through "custom_play": "0" plays the newest level,
# "1" replays the level in the option "last_level".
require('data/scripts/common.rb')

# Levels per episode, in the level set's order; the map has a stone for each.
def map_episodes
  [6, 6, 6, 6]
end

def map_level_count
  map_episodes.sum
end

# The paths of a level's open and won stones.
def map_stones(index)
  first = 0
  map_episodes.each_with_index do |count, episode|
    if index < first + count
      return ["episode_#{episode + 1}/level_#{index + 1}", "episode_#{episode + 1}/done_#{index + 1}"]
    end
    first += count
  end
  []
end

def map_newest
  [player_number('max_level'), map_level_count - 1].min
end

# Every level is won once the last one was.
def map_all_won?
  seluser_get_option('finished') == '1'
end

def map_on_load
  music_play('data/music/calm_loop.ogg')
  newest = map_newest
  map_level_count.times do |index|
    open, won = map_stones(index)
    if index < newest || map_all_won?
      window_hide(open)
      window_show(won)
    else
      window_show(open)
      window_hide(won)
    end
    if index > newest
      window_disable(open)
      set_text("#{open}/disabled_tooltip/text", message('map_locked', index.to_s))
    else
      window_enable(open)
    end
  end
  map_show_newest
end

# The preview follows the pointer over the open levels; a locked level keeps
# its board to itself and says in its tooltip what opens it.
def map_show(index)
  return if index > map_newest
  preview = window_at('preview/board')
  preview.set('level_id', index.to_s) if preview
  set_text('preview_title', localize("level_title_#{index + 1}"))
end

def map_show_newest
  map_show(map_newest)
end

# A locked stone is disabled, but its tooltip lets it take the click too.
def map_play(index)
  return if index > map_newest
  if index == map_newest && !map_all_won?
    context_set('custom_play', '0')
  else
    context_set('custom_play', '1')
    seluser_set_option('last_level', index.to_s)
  end
  call_functor('preload_game')
end
