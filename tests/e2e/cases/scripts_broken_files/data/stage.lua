function UI_Loop() TriggerExit() end
