# The play screen. The board window picked its level as the screen loaded
# and published its number as "level_id" (counted from 1).
require('data/scripts/common.rb')

def game_on_load
  music_play('data/music/lively_loop.ogg')
  $game_level = context_get('level_id').to_i - 1
  $game_over = false
  set_text('level_title', localize("level_title_#{$game_level + 1}"))
end

# The board stops while the pause dialog is up; the time does not run.
def game_pause
  return if $game_over || window_at('pause').visible?
  call_functor('game_pause')
  window_show('pause')
end

def game_resume
  window_hide('pause')
  call_functor('game_resume')
end

def game_escape
  window_at('pause').visible? ? game_resume : game_pause
end

# The level is won or lost: no more pausing.
def game_over
  $game_over = true
  window_hide('pause_button')
end

def game_won
  window_show('won')
end

def game_lost
  game_over
  window_show('lost')
end

# The last level of the set is won: from now on the map shows every level won.
def game_finished
  seluser_set_option('finished', '1')
  window_show('finished')
end

# The newest level open to the player.
def game_next
  context_set('custom_play', '0')
  call_functor('preload_game')
end

# The level just won once more. The screen is loaded again rather than the
# board reset: a reset would count a second win against the newest level.
def game_replay
  context_set('custom_play', '1')
  seluser_set_option('last_level', $game_level.to_s)
  call_functor('preload_game')
end

# The level played now, from its start, chosen as it was chosen before.
def game_again
  call_functor('preload_game')
end
