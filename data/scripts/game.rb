# The play screen. The board window picked its level as the screen loaded
# and published its number as "level_id" (counted from 1).
require('data/scripts/common.rb')
require('data/scripts/rewards.rb')

def game_on_load
  music_play('data/music/lively_loop.ogg')
  $game_level = context_get('level_id').to_i - 1
  $game_over = false
  $game_hints_waiting = []
  $game_timeout_frames = 0
  $game_dialog_waits = {}
  $game_owed_end = nil
  $game_asleep = false
  $game_episodes_won = episodes_won
  # The figures show shared values that are written every frame, so that no
  # window is looked up by its path (which is logged) every frame.
  game_set_figure('time_left_figure', '')
  game_set_figure('plates_left_figure', '')
  set_text('level_title', localize("level_title_#{$game_level + 1}"))
  # A level started from the extras' level chooser leaves the extras: the
  # main menu reached from here opens plainly.
  context_set('screen_back', '')
end

# The board stops while the pause dialog is up; the time does not run, and
# the board is hidden so a pause cannot be used to plan. A hint pauses the
# board itself. The player asked for the pause, so its buttons take clicks
# at once. The dialog shows before the board stops and hides, and in
# game_resume the board shows and runs again before the dialog goes:
# whatever line an interrupt cuts, the board runs or something is up that
# answers a click or Escape (a second pause or resume of the board changes
# nothing).
def game_pause
  return if $game_over || window_at('pause').visible? || window_at('hint').visible?
  game_dialog_answer('pause')
  window_show('pause')
  call_functor('game_pause')
  window_hide('board')
end

# The player is away: the window lost the focus, or nothing was pressed for
# a long while. The level pauses, and whatever dialog is open holds its
# buttons back until a moment after the game wakes, so the click or key
# that wakes it, or that gives the window the focus back, presses nothing.
def game_deactivated
  $game_asleep = true
  game_pause
  game_dialogs.each do |name|
    game_dialog_hold(name, game_waking_frames) if window_at(name).visible?
  end
end

# The run loop calls this before the waking input reaches the windows.
def game_activated
  $game_asleep = false
end

def game_dialogs
  %w[hint pause won lost finished episode]
end

def game_resume
  window_show('board')
  call_functor('game_resume')
  window_hide('pause')
  game_hint_next
end

# Escape answers a dialog only when its buttons would: while they are held
# the hint is still being read (and it never shows again), and an Escape
# that woke the game comes from a player who has not yet seen what is open.
def game_escape
  if window_at('hint').visible?
    game_hint_close unless game_dialog_held?('hint')
  elsif window_at('pause').visible?
    game_resume unless game_dialog_held?('pause')
  else
    game_pause
  end
end

# The board fires its teaching events again after every start of a level,
# so each hint is marked in the player's profile as it shows and never
# shows to that player again. One hint shows at a time over the paused
# board; those that come meanwhile, or while the pause dialog is up, wait
# for it to close.
def game_hint(name)
  return if $game_over || seluser_get_option("hint_seen_#{name}") == '1'
  if window_at('hint').visible? || window_at('pause').visible?
    $game_hints_waiting << name unless $game_hints_waiting.include?(name)
    return
  end
  game_hint_show(name)
end

# The hint shows before the board pauses under it, and only then is it
# marked seen and taken off the waiting list: whatever line an interrupt
# cuts, the board runs or the hint is up, and a hint that never showed is
# neither seen nor lost from the list. A cut can leave the last hint's text
# up behind the dialog, so that goes before another shows.
def game_hint_show(name)
  window_hide("hint/#{$game_hint_shown}") if $game_hint_shown
  $game_hint_shown = name
  window_show("hint/#{name}")
  game_dialog_open('hint')
  call_functor('game_pause')
  seluser_set_option("hint_seen_#{name}", '1')
  $game_hints_waiting.delete(name)
end

# The board runs again before the hint goes, and a waiting hint takes its
# place in the dialog, which stays up: cut anywhere, the dialog is still
# there to close, or the board runs.
def game_hint_close
  if $game_hints_waiting.empty?
    call_functor('game_resume')
    window_hide('hint')
    window_hide("hint/#{$game_hint_shown}")
  else
    game_hint_show($game_hints_waiting.first)
  end
end

# Hints that came while the pause dialog was up.
def game_hint_next
  game_hint_show($game_hints_waiting.first) unless $game_hints_waiting.empty?
end

# Fired on every frame once the time runs low: one tick of the clock and the
# time bar blinking twice, once per attempt. Nothing stops the player.
def game_timeout
  $game_timeout_frames += 1
  case $game_timeout_frames
  when 1
    sound_play('tick.ogg')
    window_show('time_glow')
  when 10, 30
    window_hide('time_glow')
  when 20
    window_show('time_glow')
  end
end

# The figures on the plaque beside the power-ups, from the values the board
# publishes every frame: the time left, worked out from the time played and
# the share of the time left (the board publishes no limit), and the share
# of the level's plate layers still to clear. Once the level is over they
# stay as it ended.
def game_show_figures
  game_write_figures unless $game_over
end

def game_write_figures
  played = context_get('game_time').to_f
  left_share = context_get('game_time_progress').to_f
  if left_share < 1.0 && played > 0.0
    seconds = (played * left_share / (1.0 - left_share) / 1000.0).ceil
    game_set_figure('time_left_figure', format('%d:%02d', seconds / 60, seconds % 60))
  end
  game_set_figure('plates_left_figure', game_plates_left_text)
end

# Written only when it changes: every write lays the text out anew.
def game_set_figure(key, text)
  context_set(key, text) if context_get(key) != text
end

# From the share of the plate layers cleared since the level started, not
# the share of cells still plated: that one starts well below 100% and
# stands still while a double plate loses its first layer. Rounded up so
# that a last layer never reads as none, but only past a hair's breadth:
# the share comes with six digits, and 35 of 50 layers cleared must leave
# 30%, not 31%.
def game_plates_left_text
  left = 1.0 - context_get('board_progress').to_f
  "#{(left * 100 - 0.001).ceil.clamp(0, 100)}%"
end

# The level is won or lost: no more pausing, and the figures as it ended.
def game_over
  game_write_figures unless $game_over
  $game_over = true
  window_hide('pause_button')
end

def game_won
  game_level_end { game_end_dialog('won') }
end

def game_lost
  game_level_end do
    game_over
    game_set_figure('time_left_figure', '0:00')
    set_text('lost/reason', message('lost_reason', game_plates_left_text))
    game_dialog_open('lost')
  end
end

# The last level of the set is won: from now on the map shows every level won.
def game_finished
  game_level_end do
    seluser_set_option('finished', '1')
    game_end_dialog('finished')
  end
end

# The board fires a level's end once. An interrupt that cuts its handler
# before the dialog shows would leave a finished board and nothing to click,
# so the handler is owed until it has run whole, and the screen's next frame
# runs it again; each runs twice to the same end. Anything else raised, a
# standard error or not, would only come again, once a frame, so it is not
# owed.
def game_level_end(&handler)
  $game_owed_end = handler
  handler.call
  $game_owed_end = nil
rescue Interrupt
  raise
rescue Exception
  $game_owed_end = nil
  raise
end

# Every frame, after the board's.
def game_frame
  game_show_figures
  game_level_end(&$game_owed_end) if $game_owed_end
end

# The level's end dialog; first, when the win finished an episode, word of
# what that opened.
def game_end_dialog(name)
  $game_end_dialog = name
  episode = game_episode_finished
  if episode
    window_show("episode/#{reward_episodes[episode]}")
    game_dialog_open('episode')
  else
    game_dialog_open(name)
  end
end

# The end dialog opens before the word goes: cut between the two, the word
# stays up and its button, pressed again, leads on.
def game_episode_seen
  game_dialog_open($game_end_dialog)
  window_hide('episode')
end

# The episode (counted from 0) that this win finished, or nil when the win
# opened nothing new, as on a replay.
def game_episode_finished
  won = episodes_won
  won > $game_episodes_won ? won - 1 : nil
end

# A dialog that opens during play holds its buttons back, dimmed, while its
# title is read: a player still clicking at the board would otherwise press
# what opened under the pointer. The wait is counted in frames, the only
# time a script sees: 100 frames are a second at the default frame limit,
# longer where the machine draws fewer, and shorter where "fps_limit_active"
# in config.cfg is set higher (0 or above 1000 draws as fast as it can).
def game_reading_frames
  100
end

# After the game wakes, the open dialog holds its buttons back a moment
# more: the press of the waking click comes in the same frame as the wake,
# a click that gives the window the focus back a few frames before or after
# it, and the release of a waking key within a few tenths of a second.
def game_waking_frames
  50
end

def game_dialog_open(name)
  game_dialog_hold(name, game_reading_frames)
  window_show(name)
end

# The dialog's buttons take no click and show dimmed for the frames, or for
# what is left of an earlier wait when that is longer. The wait is noted
# before the buttons are held and forgotten only once they take clicks
# again, so that a hold or an answer cut halfway by an interrupt (the
# watchdog's, after the process stood still for seconds) is finished by the
# dialog's next frame: a dialog held for good would leave the player stuck.
def game_dialog_hold(name, frames)
  $game_dialog_waits[name] = [frames, $game_dialog_waits[name].to_i].max
  window_disable("#{name}/answers")
  window_at("#{name}/answers").set_state('held', 0)
end

# The dialog's "on_update": its wait runs while it shows and the game is
# awake.
def game_dialog_frame(name)
  left = $game_dialog_waits[name]
  return if left.nil? || $game_asleep
  if left > 1
    $game_dialog_waits[name] = left - 1
  else
    game_dialog_answer(name)
  end
end

# The buttons light up and take clicks.
def game_dialog_answer(name)
  window_enable("#{name}/answers")
  window_at("#{name}/answers").set_state('default', 300)
  $game_dialog_waits.delete(name)
end

def game_dialog_held?(name)
  $game_dialog_waits.key?(name)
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
