// The opening: the lamps of Lantern Vale are going out.
BG village  MES_BG desk  BGM 10  FADE_IN  SKIP_ON
NAME 0 Tamsin   CHR 0 tamsin
NAME 1 Granite  CHR 1 granite
WAIT 1

>Legend | In Lantern Vale nobody has ever lit a lamp. The light comes up from under the hill.
>Legend | Or it did, until this autumn.

POS Tamsin LEFT  ICON Tamsin 0  SE 103
>Tamsin | Gran! The baker's lamp just went out. That makes nine this week!
POS Granite RIGHT
>Granite | Ten. You are standing in front of the post office.
>Granite | Long ago %1Ombry%0, the first digger, buried a star down there. Every lamp we own drinks from it.
ICON Tamsin 1
>Tamsin | And now it is running dry?
>Granite | Stars do not run dry, dear. Something is sitting on it.

BG shaft  SE 109
>Granite | The old %1Mossy Shaft%0 goes down a fair way. I would go myself, but I have soup on.
ICON Tamsin 4
>Tamsin | Then I will dig. I have a pick, a hat and four friends who owe me favours.
>Granite | Mind your strength, eat your bread, and never stop to admire the ceiling.
SE 112
>Tamsin | That is the pit bell. Keep a bowl warm for me!

END:
SKIP_OFF  BGM_OUT 1  FADE_OUT  WAIT 1
#END
