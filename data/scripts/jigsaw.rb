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
end

# A new puzzle of the picture (-1: the jigsaw's own).
def jigsaw_choose(index)
  context_set('jigsaw_image', index < 0 ? jigsaw_default_picture : reward_picture(index))
  call_functor('preload_jigsaw')
end

def jigsaw_won
  window_show('won')
end
