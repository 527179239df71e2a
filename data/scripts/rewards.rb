# What finished episodes give: each opens its picture for the jigsaw and the
# gallery, and the first three a garden each. The last level's win cannot
# show in "max_level" (it stays on the last level), so the play screen's
# "after_last_level" handler records it in the option "finished".
require('data/scripts/map.rb')

# The episodes' pictures and names, in the level set's order.
def reward_episodes
  %w[morning_pond garden_paths lantern_hall starfall_summit]
end

def reward_gardens
  %w[preload_garden preload_garden2 preload_garden3]
end

# How many episodes the selected player has finished, from the first on.
def episodes_won
  return map_episodes.size if map_all_won?
  won = 0
  first = 0
  map_episodes.each do |count|
    first += count
    break if player_number('max_level') < first
    won += 1
  end
  won
end

def episode_won?(index)
  index < episodes_won
end

def reward_picture(index)
  "data/gfx/gallery/#{reward_episodes[index]}.jpg"
end

def reward_title(index)
  localize("episode_#{reward_episodes[index]}")
end

# The jigsaw's own picture, open to every player.
def jigsaw_default_picture
  'data/gfx/backgrounds/walps/04_wp_x1280b.jpg'
end

# The puzzle reads its picture once, as it is built: the newest episode
# picture the player has won, else its own.
def jigsaw_start(back)
  won = episodes_won
  context_set('jigsaw_image', won > 0 ? reward_picture(won - 1) : jigsaw_default_picture)
  screen_open('preload_jigsaw', back)
end

# A garden (counted from 0) opens once its episode is won.
def garden_start(index, back)
  screen_open(reward_gardens[index], back) if episode_won?(index)
end
