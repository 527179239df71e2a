# The main menu and its dialogs: players and options.
require('data/scripts/rewards.rb')

def menu_on_load
  music_play('data/music/calm_loop.ogg')
  menu_greet
  menu_back_to_extras
end

# The screens the Extras dialog opens come back to the main menu; their Back
# leads to the dialog again, as the player left it.
def menu_back_to_extras
  return unless context_get('screen_back') == 'preload_main'
  context_set('screen_back', '')
  extras_open
end

# A name of more than ten letters is greeted in the smaller line: sixteen of
# the widest letters would run past the panel in the title's font.
def menu_greet
  name = userlist_selected
  long = name && name.length > 10
  greeting = name ? message('menu_welcome_player', name) : localize('menu_welcome')
  set_text('menu/welcome', long ? '' : greeting)
  set_text('menu/welcome_long', long ? greeting : '')
end

# A player needs a profile first, which the players' dialog makes or picks.
def menu_play
  if userlist_selected
    call_functor('preload_map')
  else
    players_open
    players_ask_for_one
  end
end

# The extras, like Play, need a player: the shop trades their tokens and the
# episodes they won open the pictures and gardens.
def extras_open
  return menu_play unless userlist_selected
  won = episodes_won
  reward_gardens.each_index do |index|
    path = "extras/garden_#{index + 1}"
    index < won ? window_show(path) : window_hide(path)
  end
  won > 0 ? window_hide('extras/gardens_locked') : window_show('extras/gardens_locked')
  menu_dialog_open('extras')
end

# The options and the extras stand where the menu panel stands, which would
# show around them: the panel goes while they are up.
def menu_dialog_open(path)
  window_hide('menu')
  window_show(path)
end

def menu_dialog_close(path)
  window_hide(path)
  window_show('menu')
end

def menu_quit
  call_functor('exit')
end

# Escape closes the dialog on top.
def menu_escape
  %w[players/confirm players options extras].each do |path|
    window = window_at(path)
    next unless window && window.visible?
    case path
    when 'players' then players_close
    when 'options' then options_close
    when 'extras' then menu_dialog_close(path)
    else window_hide(path)
    end
    menu_greet
    return
  end
end

def players_open
  players_say('')
  window_hide('players/confirm')
  window_show('players')
  RootWindow.set_focus('players/name')
end

# The menu is loaded afresh: its name box goes, and with it the keyboard
# focus, so Enter and Space click the menu's buttons again and nothing types
# into the hidden dialog; and the options dialog is built anew from the
# settings of the player chosen here.
def players_close
  gui_load('data/gui/main.xml')
end

def players_say(key)
  set_text('players/message', key.empty? ? '' : localize(key))
end

# The lines the players' list shows: Add makes no more players than that, so
# none is ever out of sight.
def players_list_lines
  10
end

def players_ask_for_one
  if userlist_empty
    players_say('players_make_first')
  else
    players_say('players_pick_one')
  end
end

# The name box takes no more than its max_size of 16 letters (a byte each
# in the game's text, two or more in a script's for letters beyond ASCII);
# once typing starts, an earlier message has had its say.
def players_typed(name)
  if name.length >= 16
    players_say('players_name_full')
  else
    players_say('')
  end
end

def players_add
  name = text_of('players/name').strip
  if name.empty?
    players_say('players_name_missing')
  elsif user_exists?(name)
    players_choose_by_name(name)
  elsif userlist_size >= players_list_lines
    players_say('players_list_full')
  else
    user_add(name)
    set_text('players/name', '')
    players_say('')
    apply_player_settings
  end
end

# A click on a name in the list has made that player the selected one.
def players_chosen
  players_say('')
  apply_player_settings
end

# A name already in the list picks that player: the way to a player that a
# profile file of more players than the list shows keeps out of sight.
def players_choose_by_name(name)
  user_select(name)
  set_text('players/name', '')
  set_text('players/message', message('players_chosen_by_name', name))
  apply_player_settings
end

def players_play
  if userlist_selected
    call_functor('preload_map')
  else
    players_ask_for_one
  end
end

def players_delete
  name = userlist_selected
  return players_say('players_none_selected') unless name
  set_text('players/confirm/question', message('players_delete_question', name))
  window_show('players/confirm')
end

def players_delete_confirmed
  name = userlist_selected
  user_delete(name) if name
  window_hide('players/confirm')
  apply_player_settings
end

def options_open
  apply_player_settings
  menu_dialog_open('options')
end

# The sliders set the volumes as they move; the settings keep them from here,
# within 0..1 as they are played, however far past its end a slider went.
def options_close
  %w[sfx_volume music_volume].each do |key|
    config_set(key, context_get(key).to_f.clamp(0.0, 1.0).to_s)
  end
  menu_dialog_close('options')
end

# The display mode switches at once and is kept for the next start.
def options_fullscreen(on)
  video_set_fullscreen(on)
  config_set('fullscreen', on ? 'true' : 'false')
end
