# The jigsaw screen: the pictures of the episodes won are offered beside the
# puzzle, which was built from "jigsaw_image" as the screen loaded.
require('data/scripts/rewards.rb')

def jigsaw_on_load
  music_play('data/music/calm_loop.ogg')
  reward_episodes.each_index do |index|
    path = "picture_#{index + 1}"
    episode_won?(index) ? window_show(path) : window_hide(path)
  end
  picture = context_get('jigsaw_image')
  window_at('guide').set('texture', picture) unless picture.empty?
  window_at('current').set_state("picture_#{jigsaw_loaded_button}", 0)
end

# The button of the picture the puzzle was built from: 0 for the jigsaw's
# own, 1 on for the episodes' pictures.
def jigsaw_loaded_button
  picture = context_get('jigsaw_image')
  index = reward_episodes.each_index.find { |episode| reward_picture(episode) == picture }
  index ? index + 1 : 0
end

# Another picture (-1: the jigsaw's own) puts the tiles placed so far back,
# so the player is asked first; the loaded picture's button does nothing.
def jigsaw_choose(index)
  return if index + 1 == jigsaw_loaded_button
  jigsaw_ask(localize('jigsaw_change_title'),
             message('jigsaw_change_question', jigsaw_picture_name(index + 1)),
             "jigsaw_start_picture(#{index})")
end

# Shuffle makes a new puzzle of the same picture, which puts the tiles back too.
def jigsaw_new_puzzle
  jigsaw_ask(localize('jigsaw_new_title'),
             message('jigsaw_new_question', jigsaw_picture_name(jigsaw_loaded_button)),
             "call_functor('preload_jigsaw')")
end

# The name of the picture on a button (0: the jigsaw's own).
def jigsaw_picture_name(button)
  localize(button.zero? ? 'jigsaw_picture_default' : "jigsaw_picture_#{button}")
end

# The question before the tiles go back; Start runs the answer.
def jigsaw_ask(title, question, answer)
  set_text('change/title', title)
  set_text('change/question', question)
  window_set_handler_code('change/yes', 'on_click', answer)
  window_show('change')
end

def jigsaw_start_picture(index)
  context_set('jigsaw_image', index < 0 ? jigsaw_default_picture : reward_picture(index))
  call_functor('preload_jigsaw')
end

def jigsaw_won
  window_show('won')
end

def jigsaw_escape
  window_at('change').visible? ? window_hide('change') : screen_back
end
