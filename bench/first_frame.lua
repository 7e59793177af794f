-- The whole process: start, open the window, draw one frame and end.
function Drawn() exit() end
addeventcb("Drawn", "onpost", 1)
