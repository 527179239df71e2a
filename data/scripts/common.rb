# Helpers every screen's script uses. Screens load their own script with
# require in their "on_load"; it loads this file first. require reads a file
# again on every call, so nothing here may complain about being defined twice
# (no constants).

# The window at a path below the root, or nil.
def window_at(path)
  RootWindow.get_child(path)
end

# Shows a text in a label or an edit box; the empty text hides a label.
def set_text(path, text)
  window = window_at(path)
  window.set('text', text) if window
end

def text_of(path)
  window = window_at(path)
  window ? window.get('text') : ''
end

# The message of a key with its %s places filled in.
def message(key, *values)
  format(localize(key), *values)
end

# A setting that is on ("true", "yes" or "1"), the selected player's own
# value first.
def setting_on?(key)
  %w[true yes 1].include?(config_get(key))
end

# A volume setting as a number from 0 to 1; full when it is not set.
def volume_setting(key)
  text = config_get(key)
  text.empty? ? 1.0 : text.to_f.clamp(0.0, 1.0)
end

# The saved volumes and display mode of the selected player, or the game's
# own when none is selected, applied and published for the options' controls.
# Start-up only publishes them, so every screen that begins a session and
# every change of player calls this.
def apply_player_settings
  %w[sfx_volume music_volume].each do |key|
    context_set(key, volume_setting(key).to_s)
  end
  sfx_set_volume(volume_setting('sfx_volume'))
  music_set_volume(volume_setting('music_volume'))
  context_set('fs', setting_on?('fullscreen') ? '1' : '0')
end

# The selected player's option as a whole number; 0 when it is not set.
def player_number(key)
  seluser_get_option(key).to_i
end

# Opens a screen through its functor; its Back button returns to the screen
# named here (a functor too), so one screen serves the menu and the map.
def screen_open(functor, back)
  context_set('screen_back', back)
  call_functor(functor)
end

def screen_back
  back = context_get('screen_back')
  call_functor(back.empty? ? 'preload_main' : back)
end
